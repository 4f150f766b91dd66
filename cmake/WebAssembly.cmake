# Debian 12's emscripten: its own clang and a libc++ that still keeps coroutines under
# experimental, which that clang calls deprecated. Debian 13's has <coroutine>, and its clang no
# longer knows the warning (naming it is an error there).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-Wdeprecated-experimental-coroutine GUIZZOLI_WARNS_EXPERIMENTAL_COROUTINE)
if(GUIZZOLI_WARNS_EXPERIMENTAL_COROUTINE)
    add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()
# emcc's optimising link runs Debian's Node.js modules (acorn), which a Node.js from elsewhere
# does not find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# One file, the WebAssembly inside: Node.js then loads it without fetching a second file.
add_link_options(-sSINGLE_FILE=1)
# The programs run under Node.js as it is: emcmake's default adds a threads option that Node.js
# no longer takes.
find_program(GUIZZOLI_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GUIZZOLI_NODE})
