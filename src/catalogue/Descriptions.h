#pragma once

#include "catalogue/CatalogueData.h"

namespace quarvel::catalogue {

// One paragraph per stone, in the order of kStoneNames.
// clang-format off
inline constexpr std::array<std::u16string_view, kStoneCount> kDescriptions = {
    // Red Jasper
    u"Red Jasper is an opaque, brick-red variety of chalcedony whose warm color comes from the iron held within the stone. Often called a 'stone of endurance', it is believed to steady the emotions, bring emotional balance and increase compassion towards others. Healers traditionally associate it with the ovaries, prostate gland, kidneys and bladder, and it is said to offer support to those facing bronchitis, diabetes and even cancer, though it is held to complement, never to replace, proper medical care.",
    // Green Aventurine
    u"Green Aventurine is a form of quartz whose soft green color is lit by tiny flakes of mica that glitter when the stone is turned; its name comes from the Italian word for chance, after a glass that was discovered by accident. It is believed to bring emotional balance and to calm the mind in times of stress. Crystal healers also say it helps to cool fever and to soothe eczema, and they associate it with the gall bladder, spleen and pancreas.",
    // Sodalite
    u"Sodalite is one of the most common minerals of the Sodalite mineral group. It is a dark-blue gemstone containing white calcite that makes it all the more attractive. Sodalite gemstone is known to stimulate courage, release fears and provide endurance. It is considered to be a unique gem that helps to soothe and heal your nervous system.",
    // Hematite
    u"Hematite takes its name from the Greek word for blood, because the dark, metallic grey stone leaves a red streak when it is rubbed against rough porcelain. Rich in iron, it is traditionally held to help with anemia and to ease neck tension, muscular sprains and pains. It is also believed to lift depression and to offer self-protection, acting as a grounding shield. Healers link it to the lower body: the pubic bones, coccyx, testicles, legs and feet.",
    // Moonstone
    u"Moonstone is a feldspar with a soft, milky glow that seems to float across its surface like moonlight on water, which is how it earned its name. Long associated with the feminine, it is believed to ease PMS and the passage through menopause, and it is said to support fertility and to help with reproductive problems. It is held to bring emotional balance and to improve intuition, and healers connect it with the reproductive system and the stomach.",
    // Tiger Eye
    u"Tiger Eye is a golden-brown quartz with silky bands that shimmer like the eye of a big cat, which gives the stone its name. It is believed to calm anxiety while awakening creativity. Crystal healers say it helps with ulcers, gall bladder stones and hay fever, and that it eases the worries of hypochondria. It is traditionally associated with the prostate gland, the kidneys and the gall bladder, and it is often carried as a steadying stone for everyday use.",
    // Rose Quartz
    u"Rose Quartz is a translucent quartz of a gentle pink, a color usually attributed to traces of titanium or manganese. Widely known as the 'stone of love', it is believed to restore emotional balance and to remove anger, softening the heart. Healers say it helps with bruises, angina, asthma, sciatica, migraine and poor eyesight, and they connect it with the heart, lungs, breasts, shoulders, arms, stomach and liver.",
    // Carnelian
    u"Carnelian is a translucent chalcedony in shades of orange and red, its name traced to the Latin word for the cornel cherry. Called a 'stone of motivation', it is believed to help control the emotions and to increase assertiveness. It is said to improve blood circulation and the immune system, to ease tension, rheumatism, arthritis and menstrual cramps, and to support the reproductive system. Healers link it with the blood, adrenal glands, kidneys, gall bladder and pancreas.",
    // Jade
    u"Jade is the name given to two tough stones, nephrite and jadeite, prized for their smooth, waxy green and carved for thousands of years. The word comes from an old Spanish phrase meaning stone of the flank, for it was once worn against pains in the side. It is still believed to help with kidney stones, bladder stones, urination problems and high blood pressure. Jade is said to bring emotional balance, a feeling of compassion and greater courage, and healers associate it with the kidneys, gall bladder, heart and thymus.",
    // Amethyst
    u"Amethyst is a violet variety of quartz whose name comes from the Greek for not intoxicated, for the ancients believed it guarded against drunkenness. Still called a 'stone of sobriety', it is held to help with addictions, headaches, ear problems and fainting, and to steady the blood sugar level. It is believed to reduce anger and impatience, to improve psychic abilities and to foster spiritual development, and healers link it to the pineal gland, eyes, temples, scalp and hair.",
    // Bloodstone
    u"Bloodstone is a dark green chalcedony spotted with red flecks of iron oxide that resemble drops of blood, which gives the stone its name. It is traditionally believed to ease cramps, to slow bleeding and to reduce stress. It is also said to bring vitality to the mind and to awaken intuition and creativity. Healers associate it with the lower body, particularly the coccyx, pubic bones, perineum and testicles.",
    // Emerald
    u"Emerald is the rich green variety of beryl, its color coming from traces of chromium and vanadium, and its name reaching back through Latin to the Greek word for a green gem. Treasured since ancient Egypt, it is believed to improve memory and to help with eyesight problems, ear problems, the respiratory system and childbirth. For the mind it is said to lift depression, to ease insomnia and to give patience. Healers associate it with the pineal gland, brain, eyes, heart, lymph nodes and reproductive system, making it one of the most valued of all healing gems.",
    // Ruby
    u"Ruby is the deep red variety of corundum, and its name comes from the Latin word for red. Long called the king of gems, it is believed to improve blood circulation, to help with high cholesterol and to ease impotency and depression. Old tradition even held it to be an antidote to snake bites. Ruby is said to increase stamina and to improve the emotions, and healers connect it with the heart and the pituitary gland.",
    // Sapphire
    u"Sapphire is the blue variety of corundum, second only to diamond in hardness, and its name is derived from the Greek word for a blue stone. It is believed to bring calmness, mental clarity and better mental health, and to improve intuition. Healers hold that it helps with fever and high fever, nose bleeding, burns and tuberculosis, and they associate it with the pituitary gland, the heart and the stomach.",
    // Diamond
    u"Diamond is pure crystallized carbon, the hardest natural substance known, and its name comes from the Greek word adamas, meaning unconquerable. Its brilliant, colorless fire has made it a symbol of clarity and strength. It is believed to remove blockages, to enhance brain functioning and to increase confidence and trust, and it is said to support spirituality. Healers associate it with the brain, the head and the pineal gland.",
    // Pearl
    u"Pearl is the only gem formed inside a living creature, growing layer by layer of lustrous nacre within an oyster or mussel. Its soft white sheen has long been linked with the moon and with calm waters. Pearl is believed to ease hypertension and to soothe anxiety and anger, restoring a quiet state of mind. Healers associate it with the heart and the brain.",
    // Coral
    u"Coral is an organic gem formed from the branching skeletons of tiny sea creatures, polished into beads of red, pink or orange. Traditionally it was worn to guard against insanity and to bring wisdom. It is believed to give emotional stability, to enliven the emotions and to improve emotional balance. Healers link it with a wide range of the body, including the brain, heart, muscles, blood, thyroid, spine, bone and tissue.",
    // Turquoise
    u"Turquoise is an opaque blue-green mineral of copper and aluminum, and its name comes from the French for Turkish, since it first reached Europe through Turkish traders. It is believed to calm the nerves, to stabilize mood swings and to improve self-expression. Healers say it helps with headaches, migraine, sinus complaints and eyesight problems, and they connect it with the thymus and the shoulders.",
    // Peridot
    u"Peridot is the gem form of olivine, a bright olive to lime green stone often found in volcanic rock and even in meteorites. It is believed to bring clarity in speech and to help with stammering problems. Peridot is also said to enhance confidence and to remove feelings of guilt, leaving the mind lighter. Healers associate it with the tongue and the brain.",
    // Jasper
    u"Jasper is an opaque form of chalcedony that appears in many colors and patterns, from earthy reds and yellows to browns and greens, and its name comes through Latin from the Greek iaspis. It is believed to energize body and mind and to improve decision-making skills. Healers say it helps with digestive problems, bleeding and epilepsy, and they link it with the ovaries, kidneys, sacrum and prostate gland.",
    // Topaz
    u"Topaz is a hard silicate mineral found in golden, blue, pink and colorless crystals, and its name is often linked to Topazios, an island in the Red Sea. It is believed to relieve stress, anxiety and insomnia. Healers say it helps with digestive disorders, tuberculosis, kidney stones and bladder stones, and they associate it with the kidneys, gall bladder, digestive system, throat, thyroid and neck.",
    // Garnet
    u"Garnet takes its name from the Latin \"granatum\", meaning pomegranate, because its small, deep red crystals resemble the seeds of that fruit. It is believed to lift depression, to remove inhibitions and to improve sex drive, and it is said to help with paralysis. Healers connect Garnet with the root chakra, the center of grounding and vitality at the base of the spine.",
    // Azurite
    u"Azurite is a deep blue copper mineral whose name comes from the Persian word for blue, the same root as azure. Its intense color has been ground into pigment by painters for centuries. It is believed to help meditation, to remove fear and to improve concentration, and it is said to support growth. Healers associate it with the thyroid gland, the temples and the pineal gland.",
    // Cat's Eye
    u"Cat's Eye is a chrysoberyl that shows a single band of light gliding across its honey-colored surface, like the slit pupil of a cat, which gives the stone its name. It is believed to increase stamina and strength, to improve memory and to help with eyesight problems. It is also said to sharpen intuition and to provide self-protection. Healers link it with the brain, the eyes and the pituitary gland.",
    // Goldstone
    u"Goldstone is a glittering glass made by hand, filled with tiny copper crystals that sparkle like gold dust; legend says it was first made by accident in a Venetian workshop. It is believed to ease tension and stress, to improve blood circulation and to support the metabolic rate. Goldstone is also said to stabilize the emotions and to help one remain calm. Healers link it with the solar plexus, liver, gall bladder, pancreas and digestive system.",
    // Malachite
    u"A 'stone of transformation', Malachite is associated with spiritual evolution. It is the stone that acts as the connecting link between the energy of the heart and the root chakra. The radioactive energy of Malachite makes the stone useful for healing of stomach, kidney, liver and lungs problem.",
    // Quartz
    u"Quartz is one of the most abundant minerals on Earth, forming clear, six-sided crystals that the ancient Greeks thought were ice frozen forever. Called the 'master healer', it is believed to raise energy and to improve concentration. It is said to promote self-harmony and to remove negative energy, and healers associate it with the pituitary gland, the brain and the head.",
    // Selenite
    u"It is a stone of 'organic origin'. This colorless and transparent stone can as well be used as an excellent healing gem at all levels. A metabolic energy that is radiated from Selenite is known to promote the wearer's physical stamina, body balance, blood circulation and kidney disorders.",
    // Lapis Lazuli
    u"Lapis Lazuli is a deep blue stone flecked with golden pyrite, its name joining the Latin word for stone with a medieval word for blue. Prized by the pharaohs and ground into ultramarine by painters, it is known as a 'stone of truth'. It is believed to bring peacefulness and wisdom, to remove anxiety and insomnia and to increase intuition, and it is said to help with nervous disorders and inflammations. Healers associate it with the eyes and the temples.",
    // Celestite
    u"Celestite takes its name from the Latin \"caelestis\", meaning heavenly, after the delicate sky-blue color of its crystals. Often found in clusters, it is believed to bring mental clarity and to ease insomnia, and it is said to improve strength. Healers associate Celestite with the hypothalamus, ears, jaw and neck.",
    // Citrine
    u"Citrine is a yellow to golden variety of quartz named after the French word for lemon. Known as the 'stone of abundance', it is believed to bring mental clarity, emotional balance, will power and better memory, to improve confidence and to reduce anxiety and depression. Healers say it supports physical energy, restful sleep and blood circulation and helps with indigestion, allergies, liver problems and kidney stones. It is linked with the solar plexus, digestive system, liver, spleen, kidneys and urinary system.",
    // Chrysocolla
    u"Chrysocolla is a soft blue-green copper mineral whose name comes from the Greek words for gold and glue, as it was once used to solder gold. Its calm colors recall the sea and the sky. It is believed to bring control of mind and heart and to reduce mental tension, and it is said to comfort those suffering from depression, stress and grief. Healers connect it with the thymus and the shoulders.",
    // Aquamarine
    u"Aquamarine is the pale blue-green variety of beryl, and its name comes from the Latin for seawater. Sailors once carried it as a charm for safe passage. It is believed to bring joy, to improve creativity and to increase self-confidence, and it is said to strengthen the immune system. Healers associate it with the lymph nodes, the heart and the thymus.",
};
// clang-format on

} // namespace quarvel::catalogue
