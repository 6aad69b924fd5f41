# Pictures and sounds are made from their sources, one command for each file, into <build>/assets.
find_program(PYTHON python3 REQUIRED)
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(ASSET_TOOLS ${CMAKE_SOURCE_DIR}/tools/assets)

file(GLOB shared_art CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/shared/*.svg)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/art ${CMAKE_SOURCE_DIR}/art/*.svg)
list(FILTER sheets EXCLUDE REGEX "^shared/")
foreach(sheet ${sheets})
    string(REGEX REPLACE "\\.svg$" ".json" index ${ASSET_DIR}/Pictures/${sheet})
    add_custom_command(
        OUTPUT ${index}
        COMMAND ${PYTHON} ${ASSET_TOOLS}/pack_sheet.py ${CMAKE_SOURCE_DIR}/art/${sheet} ${index}
        DEPENDS ${CMAKE_SOURCE_DIR}/art/${sheet} ${shared_art} ${ASSET_TOOLS}/pack_sheet.py
        COMMENT "Drawing art/${sheet}")
    list(APPEND built_assets ${index})
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})
