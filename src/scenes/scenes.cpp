// The shipped scenes.
