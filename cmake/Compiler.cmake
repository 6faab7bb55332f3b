set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The drawing is compiled at -O2 (CMakeLists.txt). The rest, the scene, the rules and the sound, plays the idle screens
# as fast at -O1 as at -O2 (docs/performance.md), and builds sooner.
set(CMAKE_CXX_FLAGS_RELEASE "-O1")

# Debian's hardening: fortified string and memory calls, stack canaries, and a relocation table made read-only once it
# is resolved at start-up; Debian's compiler makes every program position-independent by itself. Fortification needs
# the optimiser, so a target that compiles at -O0 goes without it. The sanitizers do their own checking instead.
if(NOT GLIMMET_SANITIZE)
  string(APPEND CMAKE_CXX_FLAGS_RELEASE " -fstack-protector-strong")
  add_compile_definitions(
    "$<$<AND:$<CONFIG:Release>,$<NOT:$<IN_LIST:-O0,$<TARGET_PROPERTY:COMPILE_OPTIONS>>>>:_FORTIFY_SOURCE=2>")
  set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,-z,relro,-z,now")
endif()

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(GLIMMET_DEVELOPER)
  add_compile_options(-Werror)
endif()

if(GLIMMET_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-Og -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GLIMMET_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
