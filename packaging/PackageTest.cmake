# PackageTest: makes the .deb with CPack, checks its control fields and files, and runs the game unpacked from
# it headless for ten frames.
#
#   cmake -DBUILD_DIR=<build folder> -DWORK=<scratch folder> -DID=<application id> -P packaging/PackageTest.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK ID)
  if(NOT ${var})
    message(FATAL_ERROR "package test: ${var} is required")
  endif()
endforeach()

set(failures 0)
macro(fail text)
  message("package test: ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/run")
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
find_program(CPACK cpack HINTS "${cmake_bin}" REQUIRED)
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "package test: cpack -G DEB failed (${rc}): ${out}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Package Section Depends Recommends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
# The libraries as dpkg-shlibdeps finds them, and the font the game opens by path.
foreach(wanted "Package: zavrok" "Section: games" "libsdl2-2.0-0" "libsdl2-ttf-2.0-0" "libpng16-16"
               "libcurl4" "libstdc++6" "fonts-wqy-microhei" "Recommends: xdg-utils")
  string(FIND "${fields}" "${wanted}" at)
  if(at EQUAL -1)
    fail("the control fields lack \"${wanted}\":\n${fields}")
  endif()
endforeach()
# Sound goes through SDL's own audio device: no mixing library, and none of the decoders it would pull in.
string(FIND "${fields}" "libsdl2-mixer" at)
if(NOT at EQUAL -1)
  fail("the package still depends on a mixing library:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents)
foreach(file ./usr/bin/zavrok ./usr/share/zavrok/assets/Texts/zh.json ./usr/share/zavrok/config/services.json
             ./usr/share/applications/${ID}.desktop ./usr/share/metainfo/${ID}.metainfo.xml
             ./usr/share/icons/hicolor/48x48/apps/${ID}.png)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    fail("the package lacks ${file}")
  endif()
endforeach()

# Unpacked as dpkg would lay it out under /usr, the game finds its data from where it lies.
execute_process(COMMAND dpkg-deb --extract "${debs}" "${WORK}/root" RESULT_VARIABLE rc)
# The installed binary is its own HTTP worker: with the option it serves fd 0 (here at once closed) and starts
# nothing else, not even a data folder.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home"
          "${WORK}/root/usr/bin/zavrok" --http-worker
  INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "" OR EXISTS "${WORK}/home/zavrok")
  fail("zavrok --http-worker on a closed input exited with ${rc} (${out}${err}) or made a data folder")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=ZAVROK_CONFIG_DIR "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home"
          "${WORK}/root/usr/bin/zavrok" --headless --frames 10 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/run"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(FIND "${err}" "[error]" at)
if(NOT rc EQUAL 0 OR NOT at EQUAL -1)
  fail("the packaged game exited with ${rc}: ${err}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "package test: ${failures} failure(s)")
endif()
message("package test: ${debs} installs the game under /usr with its libraries and font as dependencies")
