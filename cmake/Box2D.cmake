# Box2D with the patches in third_party/box2d, built from Debian's source package when its tree
# is unpacked under QUORVALE_BOX2D_SOURCE (quorvale.sh does that with apt-get source); without
# it, Debian's libbox2d-dev, which builds the same game but steps a crowd more slowly. The web
# build's libraries come patched from tools/web/build_deps.sh.
set(QUORVALE_BOX2D_SOURCE "${PROJECT_SOURCE_DIR}/build/box2d-src" CACHE PATH
    "Folder holding Debian's unpacked box2d source package; Debian's libbox2d-dev when it has none")

function(quorvale_build_patched_box2d source_tree prefix)
    set(tree ${PROJECT_BINARY_DIR}/box2d/src)
    set(work ${PROJECT_BINARY_DIR}/box2d/build)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/third_party/box2d/patched_tree.sh ${source_tree} ${tree}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/.quorvale-patches stamp)
    if(EXISTS ${prefix}/.quorvale-patches)
        file(READ ${prefix}/.quorvale-patches installed)
        if(installed STREQUAL stamp)
            return()
        endif()
    endif()
    message(STATUS "Box2D: building Debian's source with the patches in third_party/box2d")
    file(REMOVE_RECURSE ${work} ${prefix})
    # Release whatever the preset: the library is not ours to debug, and the tests should step
    # worlds at the speed the game does.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${work} -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release
                -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_POSITION_INDEPENDENT_CODE=ON
                -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${work} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${work} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${prefix}/.quorvale-patches "${stamp}")
endfunction()

file(GLOB box2d_source_trees LIST_DIRECTORIES true "${QUORVALE_BOX2D_SOURCE}/box2d-[0-9]*")
list(FILTER box2d_source_trees INCLUDE REGEX "/box2d-[0-9.]+$")
file(GLOB box2d_patches ${PROJECT_SOURCE_DIR}/third_party/box2d/*.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${box2d_patches})
# Whichever was found last time, this configure chooses again.
unset(box2d_DIR CACHE)
if(box2d_source_trees AND NOT EMSCRIPTEN)
    list(GET box2d_source_trees 0 box2d_source_tree)
    set(box2d_prefix ${PROJECT_BINARY_DIR}/box2d/install)
    quorvale_build_patched_box2d(${box2d_source_tree} ${box2d_prefix})
    find_package(box2d REQUIRED CONFIG PATHS ${box2d_prefix} NO_DEFAULT_PATH)
else()
    find_package(box2d REQUIRED)
endif()
get_target_property(box2d_includes box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
if(NOT EXISTS ${box2d_includes}/box2d/b2_body.h)
    message(FATAL_ERROR "Box2D: no box2d/b2_body.h in ${box2d_includes}")
endif()
file(STRINGS ${box2d_includes}/box2d/b2_body.h box2d_switch REGEX "define B2_BODY_SET_CONTINUOUS")
if(box2d_switch)
    message(STATUS "Box2D: patched (${box2d_includes})")
else()
    message(STATUS "Box2D: without the patches in third_party/box2d (${box2d_includes}); a crowd steps more slowly")
endif()
