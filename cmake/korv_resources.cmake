# Embedding the program's resources and building skin packs.
#
# korv_embed_resources(TARGET t DIR dir [EXTRA TYPE NAME PATH ...] [DEPENDS target ...])
#   Packs dir/<type>/<NAME>.<ext> (all but dir/skins and dir/book) and the extra
#   generated files into one module and links it into t, where
#   plat::ProgramModule() finds it. Nothing is read from the source tree at run
#   time. Extra PATHs made by custom commands of another directory need the
#   targets that make them in DEPENDS (they may be defined later).
#
# korv_skin_packs(TARGET t [DIR dir] [INSTALL_DESTINATION d])
#   Zips every dir/<pack>/ (default resources/skins) into skin/<pack>.zip
#   beside t's executable, rebuilt when a source changes; with
#   INSTALL_DESTINATION the packs are installed to d/skin.
include_guard(GLOBAL)

function(korv_embed_resources)
  cmake_parse_arguments(E "" "TARGET;DIR" "EXTRA;DEPENDS" ${ARGN})
  if(NOT E_TARGET OR NOT E_DIR)
    message(FATAL_ERROR "korv_embed_resources needs TARGET and DIR")
  endif()
  list(LENGTH E_EXTRA extra_len)
  math(EXPR extra_rest "${extra_len} % 3")
  if(NOT extra_rest EQUAL 0)
    message(FATAL_ERROR "korv_embed_resources: EXTRA takes triples TYPE NAME PATH")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${E_DIR}/*)
  list(FILTER sources EXCLUDE REGEX "^${E_DIR}/([Ss][Kk][Ii][Nn][Ss]|[Bb][Oo][Oo][Kk])/")
  set(extra_args)
  set(extra_deps)
  set(i 0)
  while(i LESS extra_len)
    math(EXPR n "${i} + 1")
    math(EXPR p "${i} + 2")
    list(GET E_EXTRA ${i} type)
    list(GET E_EXTRA ${n} name)
    list(GET E_EXTRA ${p} path)
    list(APPEND extra_args --extra ${type} ${name} ${path})
    list(APPEND extra_deps ${path})
    math(EXPR i "${i} + 3")
  endwhile()
  set(blob ${CMAKE_CURRENT_BINARY_DIR}/${E_TARGET}_resources.bin)
  add_custom_command(OUTPUT ${blob}
    COMMAND korv_respack module ${blob} ${E_DIR} ${extra_args}
    DEPENDS korv_respack ${sources} ${extra_deps}
    COMMENT "Packing resources of ${E_TARGET}"
    VERBATIM)
  add_custom_target(${E_TARGET}_resources DEPENDS ${blob})
  if(E_DEPENDS)
    add_dependencies(${E_TARGET}_resources ${E_DEPENDS})
  endif()
  add_dependencies(${E_TARGET} ${E_TARGET}_resources)
  # The bytes go in with the assembler's .incbin: no huge generated source.
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${E_TARGET}_resources.c)
  file(CONFIGURE OUTPUT ${stub} CONTENT
"/* Generated: the resource module of ${E_TARGET}. */
__asm__(\".section .rodata\\n\"
        \".balign 16\\n\"
        \".global korv_resources_begin\\n\"
        \"korv_resources_begin:\\n\"
        \".incbin \\\"${blob}\\\"\\n\"
        \".global korv_resources_end\\n\"
        \"korv_resources_end:\\n\"
        \".byte 0\\n\"
        \".previous\\n\");
" @ONLY)
  set_source_files_properties(${stub} PROPERTIES OBJECT_DEPENDS ${blob})
  target_sources(${E_TARGET} PRIVATE ${stub})
endfunction()

function(korv_skin_packs)
  cmake_parse_arguments(S "" "TARGET;DIR;INSTALL_DESTINATION" "" ${ARGN})
  if(NOT S_TARGET)
    message(FATAL_ERROR "korv_skin_packs needs TARGET")
  endif()
  if(NOT S_DIR)
    set(S_DIR ${PROJECT_SOURCE_DIR}/resources/skins)
  endif()
  get_target_property(out_dir ${S_TARGET} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT out_dir)
    get_target_property(out_dir ${S_TARGET} BINARY_DIR)
  endif()
  file(GLOB packs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${S_DIR}/*)
  set(zips)
  foreach(pack_dir ${packs})
    if(NOT IS_DIRECTORY ${pack_dir})
      continue()
    endif()
    get_filename_component(pack ${pack_dir} NAME)
    file(GLOB_RECURSE pack_sources CONFIGURE_DEPENDS ${pack_dir}/*)
    set(zip ${out_dir}/skin/${pack}.zip)
    add_custom_command(OUTPUT ${zip}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}/skin
      COMMAND korv_respack zip ${zip} ${pack_dir}
      DEPENDS korv_respack ${pack_sources}
      COMMENT "Packing skin ${pack}"
      VERBATIM)
    list(APPEND zips ${zip})
  endforeach()
  if(zips)
    add_custom_target(${S_TARGET}_skin_packs ALL DEPENDS ${zips})
    add_dependencies(${S_TARGET} ${S_TARGET}_skin_packs)
    if(S_INSTALL_DESTINATION)
      install(FILES ${zips} DESTINATION ${S_INSTALL_DESTINATION}/skin)
    endif()
  endif()
endfunction()
