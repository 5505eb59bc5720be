// The first file of the layer.
