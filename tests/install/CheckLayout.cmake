# Installs the build into a fresh prefix and checks that the game is whole there and finds its bundles from another
# working folder. Run by ctest with -DBUILD=<build folder> -DPREFIX=<scratch folder>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/vexa bin/vexa-backend
    lib/vexa/libx9core.so lib/vexa/libx9http.so lib/vexa/libx9ab.so lib/vexa/libx9cry.so
    share/vexa/assets/AssetBundle/Linux/assets.resources.manifest.asset
    share/applications/vexa.desktop
    share/icons/hicolor/scalable/apps/vexa.svg share/icons/hicolor/48x48/apps/vexa.png
    share/icons/hicolor/256x256/apps/vexa.png)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
file(GLOB_RECURSE stray RELATIVE ${PREFIX} ${PREFIX}/*contents.txt ${PREFIX}/*/Resources/*)
if(stray)
    message(FATAL_ERROR "the installation holds build files: ${stray}")
endif()

file(READ ${PREFIX}/share/applications/vexa.desktop entry)
foreach(line "Exec=vexa" "Icon=vexa" "Type=Application")
    string(FIND "${entry}" "${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()

# Without a display the game gets as far as its window, which it can only reach with its bundles.
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=x11
                        ${PREFIX}/bin/vexa --data-dir ${PREFIX}/elsewhere/data
    WORKING_DIRECTORY ${PREFIX}/elsewhere ERROR_VARIABLE said OUTPUT_VARIABLE said)
if(NOT said MATCHES "no display" OR said MATCHES "bundle")
    message(FATAL_ERROR "the installed game did not start up to its window: ${said}")
endif()
file(REMOVE_RECURSE ${PREFIX})
