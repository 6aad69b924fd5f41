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

# Music under sound/music loops; effects under sound/fx are trimmed. Both land flat in Audio/, named by their file.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/fluidr3mono-gm-soundfont REQUIRED
          NO_DEFAULT_PATH)

# One command for each tune in sound/FOLDER, made as KIND (loop or effect) by make_sound.py.
set(sound_names "")
function(add_sounds folder kind)
    file(GLOB tunes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sound/${folder}/*.abc)
    foreach(tune ${tunes})
        get_filename_component(name ${tune} NAME_WE)
        if(name IN_LIST sound_names)
            message(FATAL_ERROR "sound/${folder}/${name}.abc: another tune is already named ${name}")
        endif()
        list(APPEND sound_names ${name})
        set(audio ${ASSET_DIR}/Audio/${name}.ogg)
        add_custom_command(
            OUTPUT ${audio}
            COMMAND ${PYTHON} ${ASSET_TOOLS}/make_sound.py ${kind} ${tune} ${audio} --soundfont ${SOUNDFONT}
            DEPENDS ${tune} ${ASSET_TOOLS}/make_sound.py
            COMMENT "Playing sound/${folder}/${name}.abc")
        list(APPEND built_assets ${audio})
    endforeach()
    set(sound_names ${sound_names} PARENT_SCOPE)
    set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()
add_sounds(music loop)
add_sounds(fx effect)

add_custom_target(assets ALL DEPENDS ${built_assets})
