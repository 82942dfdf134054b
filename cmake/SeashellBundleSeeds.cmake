# Bundle files written by seashell-pack from small generated folders: seeds for the bundle
# reader's fuzz target and its replay test. Each bundle is packed as "fuzz.ab", the name whose
# header length the target reads at; the manifest has no header.
function(seashell_bundle_seeds target out)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/bundle-seed-sources)
  file(WRITE ${src}/assets/readme.txt "kelp and coral\n")
  file(WRITE ${src}/assets/ui/config.json "{\"ships\": 3}")
  file(WRITE ${src}/assets/ui/icon.png "PNG image data")
  file(WRITE ${src}/assets/data.bytes "bytes 1 2 3")
  file(WRITE ${src}/scenes/Harbour.scene "harbour")
  file(WRITE ${src}/scenes/Reef.scene "reef")
  set(pack $<TARGET_FILE:seashell-pack>)
  set(outputs)
  foreach(kind assets scenes)
    add_custom_command(OUTPUT ${out}/${kind}.ab
      COMMAND ${CMAKE_COMMAND} -E make_directory ${src}/packed/${kind} ${out}
      COMMAND ${pack} bundle ${src}/${kind} ${src}/packed/${kind}/fuzz.ab
      COMMAND ${CMAKE_COMMAND} -E copy ${src}/packed/${kind}/fuzz.ab ${out}/${kind}.ab
      DEPENDS seashell-pack)
    list(APPEND outputs ${out}/${kind}.ab)
  endforeach()
  add_custom_command(OUTPUT ${out}/manifest
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${pack} manifest ${out}/manifest assets.ab scenes.ab
    DEPENDS seashell-pack)
  list(APPEND outputs ${out}/manifest)
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
