# Builds the text files of a folder into a target: after briskamot_embed(lang en), the header "embedded/en.h" holds
# en/words.txt as the string_view `briskamot::embedded::en::words`.

function(briskamot_embed target folder)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})

  set(constants "")
  foreach(file IN LISTS files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND constants "inline constexpr auto ${name} = R\"embedded(${text})embedded\"sv;\n")
  endforeach()

  file(CONFIGURE OUTPUT embedded/${folder}.h @ONLY CONTENT [[
#pragma once
#include <string_view>
namespace briskamot::embedded::@folder@ {
using namespace std::string_view_literals;
@constants@}
]])
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
