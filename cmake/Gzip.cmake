# Manual pages are installed compressed: gzip at its best, without the
# file's name and time, so that the same sources always give the same bytes.
find_program(GZIP gzip REQUIRED)

# Adds the build step that compresses `file` into `file`.gz, and sets `compressed_var` to it.
function(guizzoli_gzip file compressed_var)
    set(compressed ${file}.gz)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${GZIP} -9nkf ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${name}"
        VERBATIM
    )
    string(MAKE_C_IDENTIFIER "guizzoli_gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${compressed})
    set(${compressed_var} ${compressed} PARENT_SCOPE)
endfunction()
