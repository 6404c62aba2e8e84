# InstallTest: installs the build into a scratch prefix, checks the installed files with the desktop's own
# validators, and starts the installed game headless for ten frames from a folder that has no assets.
#
#   cmake -DBUILD_DIR=<build folder> -DWORK=<scratch folder> -DID=<application id> -P packaging/InstallTest.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK ID)
  if(NOT ${var})
    message(FATAL_ERROR "install test: ${var} is required")
  endif()
endforeach()

set(failures 0)
macro(fail text)
  message("install test: ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/run")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install test: cmake --install failed (${rc}): ${err}")
endif()

# The usual places: the binary in bin/, the game's data in share/zavrok/, the desktop's files where it looks.
set(expected
    bin/zavrok
    share/zavrok/assets/LevelGames/Level_000.json
    share/zavrok/assets/Texts/zh.json
    share/zavrok/config/services.json
    share/zavrok/config/ads.json
    share/applications/${ID}.desktop
    share/metainfo/${ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${ID}.svg)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    fail("${file} is not installed")
  endif()
endforeach()
file(GLOB_RECURSE docs RELATIVE "${prefix}" "${prefix}/share/zavrok/*.md")
if(docs)
  fail("authoring notes are installed: ${docs}")
endif()

# The validators of the desktop's formats (scripts/install-deps installs them).
find_program(DESKTOP_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_VALIDATE OR NOT APPSTREAMCLI)
  fail("desktop-file-validate or appstreamcli is missing: run scripts/install-deps")
else()
  execute_process(COMMAND "${DESKTOP_VALIDATE}" "${prefix}/share/applications/${ID}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate: ${out}")
  endif()
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${prefix}/share/metainfo/${ID}.metainfo.xml"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate: ${out}")
  endif()
endif()

# The installed game, from a folder without assets or config, must find its own under share/zavrok.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=ZAVROK_CONFIG_DIR "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home"
          "${prefix}/bin/zavrok" --headless --frames 10 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/run"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  fail("the installed game exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL "")
  fail("the installed game wrote on stdout: ${out}")
endif()
file(REAL_PATH "${prefix}/share/zavrok/config" config)
string(FIND "${err}" "[Config] Services from ${config}" at)
if(at EQUAL -1)
  fail("the installed game did not read ${config}: ${err}")
endif()
string(FIND "${err}" "[error]" at)
if(NOT at EQUAL -1)
  fail("the installed game logged errors: ${err}")
endif()
if(NOT EXISTS "${WORK}/data/zavrok.log")
  fail("no zavrok.log in the data folder")
endif()
file(GLOB home RELATIVE "${WORK}/home" "${WORK}/home/*")
if(home)
  fail("the game wrote outside --data-dir: ${home}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "install test: ${failures} failure(s)")
endif()
message("install test: ${prefix} holds the game, its data and desktop files; the installed game ran 10 frames")
