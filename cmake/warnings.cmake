# Warnings are errors in our own code; sanitizers, on request, for everything that is built.
add_library(sansu4_options INTERFACE)
target_compile_options(sansu4_options INTERFACE -Wall -Wextra -Werror)
# g++ 12 at -O3 reports impossible overlaps inside std::string concatenation (a known false
# positive of its -Wrestrict); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(sansu4_options INTERFACE -Wno-restrict)
endif()
if(SANSU4_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A static library of the given sources, or an interface library while a layer has none yet.
function(sansu4_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PRIVATE sansu4_options)
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

# Links a library publicly, whichever kind sansu4_library made.
function(sansu4_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
