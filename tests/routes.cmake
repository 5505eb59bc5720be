# The shipped game, played by the bot.

playtest_test(first-day route first-day)
playtest_test(first-day.touch route first-day --touch --language es)
foreach(difficulty Extrema Dificil Normal Facil)
  playtest_test(caught.${difficulty} route caught --difficulty ${difficulty})
endforeach()
playtest_test(patrol route patrol --unhunted)
playtest_test(ladder route ladder --unhunted)
playtest_test(ladder.touch route ladder --unhunted --touch)
foreach(seed 1 2 3)
  playtest_test(monkey.${seed} monkey --seed ${seed} --minutes 10 --scene EscenaJuego)
endforeach()
playtest_test(census census)
playtest_test(bench bench)

add_test(NAME playtest.same-seed-same-run COMMAND ${PROJECT_SOURCE_DIR}/tests/same_run.sh $<TARGET_FILE:playtest>)
