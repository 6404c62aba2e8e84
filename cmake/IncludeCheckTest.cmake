# IncludeCheckTest: the include check run on small made-up trees, whose broken includes it must name exactly.
#
#   cmake -DWORK=<scratch folder> -P cmake/IncludeCheckTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT WORK)
  message(FATAL_ERROR "WORK (a scratch folder) is required")
endif()
set(CHECKER "${CMAKE_CURRENT_LIST_DIR}/IncludeCheck.cmake")
set(failures 0)

set(RULES_TABLE [=[
# game

Prose before the table is not read.

## Include rules

| files | may include | why |
|---|---|---|
| `engine/` | `engine/` | nothing of ours |
| `game/*` | `game/` `engine/` | the top level |
| `game/rules/` | `game/rules/` `engine/object/Math` | plain values |
| `game/services/PlayerLink` | `game/services/` `game/data/` `engine/` | the one link, above its folder's row |
| `game/services/` | `game/services/` `engine/` | |
| `game/data/` | `game/data/` `engine/` | |
| `app/` | `app/` `game/` `engine/` | never tests |
| `app/Main` | `app/` `game/` `engine/` `sdk/` | the one file that reaches the services, below its folder's row |

## Later sections are not rules

| `game/data/` | `game/` | a table outside the section |
]=])

# Writes the files of `tree` (pairs of a path and its text, "|" standing for a line break) into a fresh folder.
function(make_tree dir)
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/game/README.md" "${RULES_TABLE}")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args path text)
    string(REPLACE "|" "\n" text "${text}")
    file(WRITE "${dir}/${path}" "${text}\n")
  endwhile()
endfunction()

# Runs the check on `dir`; sets `status` (0: passed) and `lines` (the problems it names, sorted).
function(run_check dir)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${dir}" -P "${CHECKER}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" "," err "${err}")
  string(REPLACE "\n" ";" err_lines "${err}")
  set(found "")
  foreach(line IN LISTS err_lines)
    if(line MATCHES "^[a-z].*: (includes|no row)")
      list(APPEND found "${line}")
    endif()
  endforeach()
  list(SORT found)
  set(status ${rc} PARENT_SCOPE)
  set(lines "${found}" PARENT_SCOPE)
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect what actual wanted)
  if(NOT "${actual}" STREQUAL "${wanted}")
    string(REPLACE ";" "\n  " actual_text "${actual}")
    string(REPLACE ";" "\n  " wanted_text "${wanted}")
    message("FAILED ${what}\n wanted:\n  ${wanted_text}\n got:\n  ${actual_text}\n output:\n${output}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

# A tree that keeps every rule passes: the most specific row wins, `dir/*`, file pairs, spaced directives,
# system headers and commented-out includes.
make_tree("${WORK}/clean"
  engine/object/Math.hpp "#pragma once|#include <vector>|#include \"engine/object/Vec.hpp\""
  engine/object/Vec.hpp "#pragma once"
  game/GameSetup.cpp "#include \"game/data/Record.hpp\" // the top level may include any game folder"
  game/rules/Cell.hpp "#include \"engine/object/Math.hpp\"|#include <cstdint>|// #include \"engine/object/Scene.hpp\""
  game/data/Record.hpp "#include \"game/data/Field.hpp\"|#include <nlohmann/json_fwd.hpp>"
  game/services/PlayerLink.cpp "#include \"game/services/PlayerLink.hpp\"|#include \"game/data/Record.hpp\""
  app/Main.cpp "  #  include \"game/GameSetup.hpp\"|#include<engine/object/Math.hpp>|#include \"sdk/Ads.hpp\"")
run_check("${WORK}/clean")
expect("a tree that keeps the rules passes" "${status}" "0")
expect("a tree that keeps the rules names nothing" "${lines}" "")

# Every way to break a rule, each named with its file, line and row.
make_tree("${WORK}/broken"
  engine/Engine.cpp "#include \"engine/Engine.hpp\"|#include \"game/core/Id.hpp\"|#include <game/core/Id.hpp>"
  engine/Up.cpp "#include \"engine/../game/core/Id.hpp\"|#include \"Engine.hpp\""
  game/rules/Cell.hpp "#include \"engine/object/Math.hpp\"|#include \"engine/object/GameObject.hpp\""
  game/services/Ads.cpp "#include \"game/services/Ads.hpp\"|||#include \"game/data/Record.hpp\""
  game/data/Record.cpp "#include \"game/data/Record.hpp\"|#include \"game/data/Record.hpp\"|#include \"game/services/Ads.hpp\""
  game/fresh/New.cpp "#include \"game/data/Record.hpp\""
  game/GameSetup.cpp "#include \"game/data/Record.hpp\"|#include \"app/Main.hpp\""
  app/Main.cpp "#include \"tests/support/Ticks.hpp\""
  app/Other.cpp "#include \"sdk/Ads.hpp\"")
run_check("${WORK}/broken")
if(status EQUAL 0)
  expect("a broken tree fails" "${status}" "not 0")
endif()
set(wanted
  "app/Main.cpp:1: includes \"tests/support/Ticks.hpp\": app/Main may include app/ game/ engine/ sdk/"
  "app/Other.cpp:1: includes \"sdk/Ads.hpp\": app/ may include app/ game/ engine/"
  "engine/Engine.cpp:2: includes \"game/core/Id.hpp\": engine/ may include engine/"
  "engine/Engine.cpp:3: includes \"game/core/Id.hpp\": engine/ may include engine/"
  "engine/Up.cpp:1: includes \"engine/../game/core/Id.hpp\": engine/ may include engine/"
  "engine/Up.cpp:2: includes \"Engine.hpp\": engine/ may include engine/"
  "game/data/Record.cpp:3: includes \"game/services/Ads.hpp\": game/data/ may include game/data/ engine/"
  "game/GameSetup.cpp:2: includes \"app/Main.hpp\": game/* may include game/ engine/"
  "game/fresh/New.cpp: no row of the include rules names this file"
  "game/rules/Cell.hpp:2: includes \"engine/object/GameObject.hpp\": game/rules/ may include game/rules/ engine/object/Math"
  "game/services/Ads.cpp:4: includes \"game/data/Record.hpp\": game/services/ may include game/services/ engine/")
list(SORT wanted)
expect("a broken tree names each broken include" "${lines}" "${wanted}")

# A rules file without the table is an error of its own, not a pass.
make_tree("${WORK}/norules" engine/A.hpp "#pragma once")
file(WRITE "${WORK}/norules/game/README.md" "# game\n\nNo table here.\n")
run_check("${WORK}/norules")
if(status EQUAL 0 OR NOT output MATCHES "has no \"## Include rules\" section")
  expect("a rules file without the table fails and says so" "${status}: ${output}" "not 0: has no section")
endif()

file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include check cases failed")
endif()
message(STATUS "include check: every case passed")
