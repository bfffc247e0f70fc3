#pragma once

// The catalogue's constant data: every name, relation and picture the program knows, as
// compile-time tables. Texts are kept exactly as the catalogue has always spelled them,
// misspellings included, because they are shown and matched letter for letter.

#include "catalogue/SmallList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarvel::catalogue {

inline constexpr std::size_t kStoneCount = 33;
inline constexpr std::size_t kOrganCount = 49;
inline constexpr std::size_t kIllnessCount = 66;
inline constexpr std::size_t kDiseaseCount = 91;

// clang-format off
inline constexpr std::array<std::u16string_view, kStoneCount> kStoneNames = {
    u"Red Jasper",
    u"Green Aventurine",
    u"Sodalite",
    u"Hematite",
    u"Moonstone",
    u"Tiger Eye",
    u"Rose Quartz",
    u"Carnelian",
    u"Jade",
    u"Amethyst",
    u"Bloodstone",
    u"Emerald",
    u"Ruby",
    u"Sapphire",
    u"Diamond",
    u"Pearl",
    u"Coral",
    u"Turquoise",
    u"Peridot",
    u"Jasper",
    u"Topaz",
    u"Garnet",
    u"Azurite",
    u"Cat's Eye",
    u"Goldstone",
    u"Malachite",
    u"Quartz",
    u"Selenite",
    u"Lapis Lazuli",
    u"Celestite",
    u"Citrine",
    u"Chrysocolla",
    u"Aquamarine",
};

inline constexpr std::array<std::u16string_view, kOrganCount> kOrganNames = {
    u"Ovaries",
    u"Prostrate Glands",
    u"Kidneys",
    u"Bladder",
    u"Gall Bladder",
    u"Spleen",
    u"Pancreas",
    u"Reproductive System",
    u"Pineal Glands",
    u"Pubic Bones",
    u"Legs And Feet",
    u"Testicles",
    u"Coccyx",
    u"Stomach",
    u"Heart",
    u"Lungs",
    u"Breasts",
    u"Shoulders",
    u"Arms",
    u"Liver",
    u"Blood",
    u"Adrenal Glands",
    u"Thymus",
    u"Eyes",
    u"Temples",
    u"Scalp",
    u"Hair",
    u"Perineum",
    u"Brain",
    u"Lymph Nodes",
    u"Pituitary Glands",
    u"Head",
    u"Muscles",
    u"Thyroid",
    u"Spine",
    u"Bone & Tissue",
    u"Tongue",
    u"Sacrum",
    u"Digestive System",
    u"Throat",
    u"Neck",
    u"Root Chakra",
    u"Thyroid Gland",
    u"Temple",
    u"Solar Plexus",
    u"Hypothalamus",
    u"Ears",
    u"Jaw",
    u"Urinary System",
};

inline constexpr std::array<std::u16string_view, kIllnessCount> kIllnessNames = {
    u"Increases Compassion",
    u"Emotional Balance",
    u"Improve Self Expression",
    u"Improve Spiritual Growth",
    u"Depression",
    u"Self Protection",
    u"Improves Intuition",
    u"Anxiety",
    u"Creativity",
    u"Removes Anger",
    u"Controls Emotions",
    u"Increases Assertiveness",
    u"Feeling of Compassion",
    u"Improves Courage",
    u"Reduces Anger",
    u"Improve Psychic Abilities",
    u"Reduces Impatience",
    u"Spiritual Development",
    u"Brings Vitality to Mind",
    u"Intuition",
    u"Lifts Depression",
    u"Cures Insomnia",
    u"Gives Patience",
    u"Increases Stamina",
    u"Improves Emotions",
    u"Better Mental Health",
    u"Calmness",
    u"Mental Clarity",
    u"Enhances Brain Functioning",
    u"Improves Trust",
    u"Increases Confidence",
    u"Spirituality",
    u"Anger",
    u"Gives Emotional Stability",
    u"Enliven Emotions",
    u"Imporve Emotional Balance",
    u"Calms Nerves",
    u"Stabilizes Mood Swings",
    u"Improves Self Expression",
    u"Enhance Confidence",
    u"Removes Guilt",
    u"Energiser",
    u"Improves Decision Making Skills",
    u"Insomnia",
    u"Remove Inhibitions",
    u"Helps Meditation",
    u"Removes Fear",
    u"Stabilizes Emotions",
    u"Helps To Remain Calm",
    u"Controls Anger",
    u"Increases Concentration",
    u"Removes Depression",
    u"Increases Intuition",
    u"Promotes Self Harmony",
    u"Removes Negative Energy",
    u"Removes Anxiety",
    u"Removes Insomnia",
    u"Will Power",
    u"Better Memory",
    u"Reduces Anxiety",
    u"Improves Confidence",
    u"Stress",
    u"Grief",
    u"Brings Joy",
    u"Improves Creativity",
    u"Increases Self Confidence",
};

inline constexpr std::array<std::u16string_view, kDiseaseCount> kDiseaseNames = {
    u"Bronchitis",
    u"Diabetes",
    u"Cancer",
    u"Fever",
    u"Eczema",
    u"Stress",
    u"Blood Pressure(low Or High)",
    u"Impotence",
    u"Burns",
    u"Sinus",
    u"Anemia",
    u"Neck Tension",
    u"Muscular Sprains",
    u"PMS",
    u"Menopause",
    u"Fertility",
    u"Reproductive Problems",
    u"Ulcers",
    u"Gall Bladder stones",
    u"Hay Fever",
    u"Hypochondria",
    u"Bruises",
    u"Angina",
    u"Asthma",
    u"Poor Eyesight",
    u"Sciatica",
    u"Migraine",
    u"Blood Circulation",
    u"Rheumatism",
    u"Immune System",
    u"Tension",
    u"Menstrual Cramps",
    u"Reproductive System",
    u"Arthritis",
    u"Kidney Stones",
    u"Bladder Stones",
    u"Urination Problems",
    u"High Blood Pressure",
    u"Addictions",
    u"Tumors",
    u"Ear Problems",
    u"Fainting",
    u"Paralysis",
    u"Head Aches",
    u"Blood Sugar Level",
    u"Cramps",
    u"Bleeding",
    u"Reduces Stress",
    u"Improves Memory",
    u"Child Birth",
    u"Eyesight Problems",
    u"Respiratory System",
    u"Antidote to Snake Bites",
    u"Depression",
    u"High Cholestrol",
    u"Impotency",
    u"High Fever",
    u"Nose Bleeding",
    u"Tuberculosis",
    u"Removes Blockages",
    u"Hyper Tension",
    u"Insanity",
    u"Wisdom",
    u"Headaches",
    u"Clarity in Speech",
    u"Stammering Problems",
    u"Epilepsy",
    u"Digestive Problems",
    u"Digestive Disorders",
    u"Improve Sex Drive",
    u"Growth",
    u"Concentration",
    u"Stamina",
    u"Strength",
    u"Metabolic Rate",
    u"Pain",
    u"Inflammation",
    u"Lung Disorders",
    u"Energy",
    u"Energy Level",
    u"Peacefulness",
    u"Nervous Disorders",
    u"Improves Strength",
    u"Restful Sleep",
    u"Physical Energy",
    u"Liver Problems",
    u"Indigestion",
    u"Food Disorders",
    u"Allergies",
    u"Mind And Heart Control",
    u"Reduces Mental Tension",
};
// clang-format on

// Stones by their position in kStoneNames.
enum Stone : std::uint8_t {
    RedJasper,
    GreenAventurine,
    Sodalite,
    Hematite,
    Moonstone,
    TigerEye,
    RoseQuartz,
    Carnelian,
    Jade,
    Amethyst,
    Bloodstone,
    Emerald,
    Ruby,
    Sapphire,
    Diamond,
    Pearl,
    Coral,
    Turquoise,
    Peridot,
    Jasper,
    Topaz,
    Garnet,
    Azurite,
    CatsEye,
    Goldstone,
    Malachite,
    Quartz,
    Selenite,
    LapisLazuli,
    Celestite,
    Citrine,
    Chrysocolla,
    Aquamarine,
};

// The stones that serve one organ, condition or disease, in the order they are listed.
using StoneRefs = SmallList<Stone, 9>;

// What one stone is held to help, as its profile lists it. These texts are the profile's own:
// some are spelled differently from the catalogue entry of the same meaning.
struct StoneProfile {
    SmallList<std::u16string_view, 8> diseases;
    SmallList<std::u16string_view, 7> illnesses;
    SmallList<std::u16string_view, 7> organs;
};

// clang-format off
// Keyed by position in kOrganNames, kIllnessNames and kDiseaseNames.
inline constexpr std::array<StoneRefs, kOrganCount> kOrganStones = {{
    {RedJasper, Jasper}, // Ovaries
    {RedJasper, TigerEye, Jasper}, // Prostrate Glands
    {RedJasper, TigerEye, Carnelian, Jade, Jasper, Topaz, Citrine}, // Kidneys
    {RedJasper}, // Bladder
    {GreenAventurine, TigerEye, Carnelian, Jade, Topaz, Goldstone, Citrine}, // Gall Bladder
    {GreenAventurine, Citrine}, // Spleen
    {GreenAventurine, Carnelian, Goldstone}, // Pancreas
    {Sodalite, Moonstone, Emerald}, // Reproductive System
    {Sodalite, Amethyst, Emerald, Diamond, Azurite}, // Pineal Glands
    {Hematite, Bloodstone}, // Pubic Bones
    {Hematite}, // Legs And Feet
    {Hematite, Bloodstone}, // Testicles
    {Hematite, Bloodstone}, // Coccyx
    {Moonstone, RoseQuartz, Sapphire, Malachite}, // Stomach
    {RoseQuartz, Jade, Emerald, Ruby, Sapphire, Pearl, Coral, Malachite, Aquamarine}, // Heart
    {RoseQuartz, Malachite}, // Lungs
    {RoseQuartz, Malachite}, // Breasts
    {RoseQuartz, Turquoise, Malachite, Chrysocolla}, // Shoulders
    {RoseQuartz}, // Arms
    {RoseQuartz, Goldstone, Malachite, Citrine}, // Liver
    {Carnelian, Coral}, // Blood
    {Carnelian}, // Adrenal Glands
    {Jade, Turquoise, Chrysocolla, Aquamarine}, // Thymus
    {Amethyst, Emerald, CatsEye, LapisLazuli}, // Eyes
    {Amethyst, LapisLazuli}, // Temples
    {Amethyst}, // Scalp
    {Amethyst}, // Hair
    {Bloodstone}, // Perineum
    {Emerald, Diamond, Pearl, Coral, Peridot, CatsEye, Quartz, Selenite}, // Brain
    {Emerald, Aquamarine}, // Lymph Nodes
    {Ruby, Sapphire, CatsEye, Quartz}, // Pituitary Glands
    {Diamond, Quartz, Selenite}, // Head
    {Coral}, // Muscles
    {Coral, Topaz}, // Thyroid
    {Coral}, // Spine
    {Coral}, // Bone & Tissue
    {Peridot}, // Tongue
    {Jasper}, // Sacrum
    {Topaz, Goldstone, Citrine}, // Digestive System
    {Topaz}, // Throat
    {Topaz, Celestite}, // Neck
    {Garnet}, // Root Chakra
    {Azurite}, // Thyroid Gland
    {Azurite}, // Temple
    {Goldstone, Citrine}, // Solar Plexus
    {Celestite}, // Hypothalamus
    {Celestite}, // Ears
    {Celestite}, // Jaw
    {Citrine}, // Urinary System
}};

inline constexpr std::array<StoneRefs, kIllnessCount> kIllnessStones = {{
    {RedJasper}, // Increases Compassion
    {RedJasper, GreenAventurine, Moonstone, RoseQuartz, Jade, Citrine}, // Emotional Balance
    {Sodalite}, // Improve Self Expression
    {Sodalite}, // Improve Spiritual Growth
    {Hematite, Garnet, Chrysocolla}, // Depression
    {Hematite, CatsEye}, // Self Protection
    {Moonstone, Sapphire}, // Improves Intuition
    {TigerEye, Pearl, Topaz}, // Anxiety
    {TigerEye, Bloodstone}, // Creativity
    {RoseQuartz}, // Removes Anger
    {Carnelian}, // Controls Emotions
    {Carnelian}, // Increases Assertiveness
    {Jade}, // Feeling of Compassion
    {Jade}, // Improves Courage
    {Amethyst}, // Reduces Anger
    {Amethyst}, // Improve Psychic Abilities
    {Amethyst}, // Reduces Impatience
    {Amethyst}, // Spiritual Development
    {Bloodstone}, // Brings Vitality to Mind
    {Bloodstone, CatsEye}, // Intuition
    {Emerald}, // Lifts Depression
    {Emerald}, // Cures Insomnia
    {Emerald}, // Gives Patience
    {Ruby}, // Increases Stamina
    {Ruby}, // Improves Emotions
    {Sapphire}, // Better Mental Health
    {Sapphire}, // Calmness
    {Sapphire, Celestite, Citrine}, // Mental Clarity
    {Diamond}, // Enhances Brain Functioning
    {Diamond}, // Improves Trust
    {Diamond}, // Increases Confidence
    {Diamond}, // Spirituality
    {Pearl}, // Anger
    {Coral}, // Gives Emotional Stability
    {Coral}, // Enliven Emotions
    {Coral}, // Imporve Emotional Balance
    {Turquoise}, // Calms Nerves
    {Turquoise}, // Stabilizes Mood Swings
    {Turquoise}, // Improves Self Expression
    {Peridot}, // Enhance Confidence
    {Peridot}, // Removes Guilt
    {Jasper}, // Energiser
    {Jasper}, // Improves Decision Making Skills
    {Topaz, Celestite}, // Insomnia
    {Garnet}, // Remove Inhibitions
    {Azurite}, // Helps Meditation
    {Azurite}, // Removes Fear
    {Goldstone}, // Stabilizes Emotions
    {Goldstone}, // Helps To Remain Calm
    {Malachite}, // Controls Anger
    {Malachite}, // Increases Concentration
    {Malachite, Citrine}, // Removes Depression
    {Malachite, LapisLazuli}, // Increases Intuition
    {Quartz}, // Promotes Self Harmony
    {Quartz, Selenite}, // Removes Negative Energy
    {LapisLazuli}, // Removes Anxiety
    {LapisLazuli}, // Removes Insomnia
    {Citrine}, // Will Power
    {Citrine}, // Better Memory
    {Citrine}, // Reduces Anxiety
    {Citrine}, // Improves Confidence
    {Chrysocolla}, // Stress
    {Chrysocolla}, // Grief
    {Aquamarine}, // Brings Joy
    {Aquamarine}, // Improves Creativity
    {Aquamarine}, // Increases Self Confidence
}};

inline constexpr std::array<StoneRefs, kDiseaseCount> kDiseaseStones = {{
    {RedJasper}, // Bronchitis
    {RedJasper}, // Diabetes
    {RedJasper}, // Cancer
    {GreenAventurine, Sapphire}, // Fever
    {GreenAventurine}, // Eczema
    {GreenAventurine, Topaz, Goldstone}, // Stress
    {Sodalite}, // Blood Pressure(low Or High)
    {Sodalite}, // Impotence
    {Sodalite, Sapphire}, // Burns
    {Sodalite, Turquoise}, // Sinus
    {Hematite}, // Anemia
    {Hematite}, // Neck Tension
    {Hematite}, // Muscular Sprains
    {Moonstone}, // PMS
    {Moonstone}, // Menopause
    {Moonstone}, // Fertility
    {Moonstone}, // Reproductive Problems
    {TigerEye}, // Ulcers
    {TigerEye}, // Gall Bladder stones
    {TigerEye}, // Hay Fever
    {TigerEye}, // Hypochondria
    {RoseQuartz}, // Bruises
    {RoseQuartz}, // Angina
    {RoseQuartz}, // Asthma
    {RoseQuartz}, // Poor Eyesight
    {RoseQuartz}, // Sciatica
    {RoseQuartz, Turquoise}, // Migraine
    {Carnelian, Ruby, Goldstone, Citrine}, // Blood Circulation
    {Carnelian}, // Rheumatism
    {Carnelian, Malachite, Aquamarine}, // Immune System
    {Carnelian, Goldstone}, // Tension
    {Carnelian}, // Menstrual Cramps
    {Carnelian}, // Reproductive System
    {Carnelian}, // Arthritis
    {Jade, Topaz, Malachite, Citrine}, // Kidney Stones
    {Jade, Topaz}, // Bladder Stones
    {Jade}, // Urination Problems
    {Jade}, // High Blood Pressure
    {Amethyst}, // Addictions
    {Amethyst}, // Tumors
    {Amethyst, Emerald}, // Ear Problems
    {Amethyst}, // Fainting
    {Amethyst, Garnet}, // Paralysis
    {Amethyst}, // Head Aches
    {Amethyst}, // Blood Sugar Level
    {Bloodstone}, // Cramps
    {Bloodstone, Jasper}, // Bleeding
    {Bloodstone}, // Reduces Stress
    {Emerald, CatsEye}, // Improves Memory
    {Emerald}, // Child Birth
    {Emerald, Turquoise, CatsEye}, // Eyesight Problems
    {Emerald}, // Respiratory System
    {Ruby}, // Antidote to Snake Bites
    {Ruby}, // Depression
    {Ruby}, // High Cholestrol
    {Ruby}, // Impotency
    {Sapphire}, // High Fever
    {Sapphire}, // Nose Bleeding
    {Sapphire, Topaz}, // Tuberculosis
    {Diamond}, // Removes Blockages
    {Pearl}, // Hyper Tension
    {Coral}, // Insanity
    {Coral}, // Wisdom
    {Turquoise}, // Headaches
    {Peridot}, // Clarity in Speech
    {Peridot}, // Stammering Problems
    {Jasper}, // Epilepsy
    {Jasper}, // Digestive Problems
    {Topaz}, // Digestive Disorders
    {Garnet}, // Improve Sex Drive
    {Azurite}, // Growth
    {Azurite, Quartz, Selenite}, // Concentration
    {CatsEye}, // Stamina
    {CatsEye}, // Strength
    {Goldstone}, // Metabolic Rate
    {Malachite}, // Pain
    {Malachite}, // Inflammation
    {Malachite}, // Lung Disorders
    {Quartz}, // Energy
    {Selenite}, // Energy Level
    {LapisLazuli}, // Peacefulness
    {LapisLazuli}, // Nervous Disorders
    {Celestite}, // Improves Strength
    {Citrine}, // Restful Sleep
    {Citrine}, // Physical Energy
    {Citrine}, // Liver Problems
    {Citrine}, // Indigestion
    {Citrine}, // Food Disorders
    {Citrine}, // Allergies
    {Chrysocolla}, // Mind And Heart Control
    {Chrysocolla}, // Reduces Mental Tension
}};

inline constexpr std::array<StoneProfile, kStoneCount> kStoneProfiles = {{
    // Red Jasper
    {{u"Bronchitis", u"Diabetes", u"Cancer"},
     {u"Increases Compassion", u"Emotional Balance"},
     {u"Ovaries", u"Prostrate Glands", u"Kidneys", u"Bladder"}},
    // Green Aventurine
    {{u"Fever", u"Eczema", u"Stress"},
     {u"Emotional Balance"},
     {u"Gall Bladder", u"Spleen", u"Pancreas"}},
    // Sodalite
    {{u"Blood pressure(low Or high)", u"Impotence", u"Burns", u"Sinus"},
     {u"Improve Self Expression", u"Improve Spiritual Growth"},
     {u"Reproductive System", u"Pineal Glands"}},
    // Hematite
    {{u"Anemia", u"Neck Tension", u"Muscular Sprains & pains"},
     {u"Depression", u"Self Protection"},
     {u"Pubic Bones", u"Legs And Feet", u"Testicles", u"Coccyx"}},
    // Moonstone
    {{u"PMS", u"Menopause", u"Fertility", u"Reproductive problems"},
     {u"Emotional Balance", u"Improves Intuition"},
     {u"Reproductive System", u"Stomach"}},
    // Tiger Eye
    {{u"Ulcers", u"Gall Bladder stones", u"Hay fever", u"Hypochondria"},
     {u"Anxiety", u"Creativity"},
     {u"Prostrate Glands", u"Kidneys", u"Gall Bladder"}},
    // Rose Quartz
    {{u"Bruises", u"Angina", u"Asthma", u"Poor Eyesight", u"Sciatica", u"Migraine"},
     {u"Emotional Balance", u"Removes Anger"},
     {u"Hearts", u"Lungs", u"Breasts", u"Shoulders", u"Arms", u"Stomach", u"Liver"}},
    // Carnelian
    {{u"Blood Circulation", u"Rheumatism", u"Immune System", u"Tension", u"Menstrual Cramps", u"Reproductive System", u"Arthritis"},
     {u"Controls Emotions", u"Increases Assertiveness"},
     {u"Blood", u"Adrenal Glands", u"Kidneys", u"Gall Bladder", u"Pancreas"}},
    // Jade
    {{u"Kidney stones", u"Bladder stones", u"Urination problems", u"High blood pressure"},
     {u"Emotional Balance", u"Feeling of Compassion", u"Improves Courage"},
     {u"Kidneys", u"Gall Bladder", u"Heart", u"Thymus"}},
    // Amethyst
    {{u"Addictions", u"Tumors", u"Ear problems", u"Fainting", u"Paralysis", u"Head Aches", u"Blood Sugar Level"},
     {u"Reduces Anger", u"Improve Psychic Abilities", u"Reduces Impatience", u"Spiritual Development"},
     {u"Pineal Glands", u"Eyes", u"Temples", u"Scalp", u"Hair"}},
    // Bloodstone
    {{u"Cramps", u"Bleeding", u"Reduces Stress"},
     {u"Brings Vitality to Mind", u"Intuition", u"Creativity"},
     {u"Testicles", u"Coccyx", u"Pubic Bones", u"Perineum"}},
    // Emerald
    {{u"Improves memory", u"Ear problems", u"Child birth", u"Eyesight problems", u"Respiratory System"},
     {u"Lifts Depression", u"Cures Insomnia", u"Gives Patience"},
     {u"Pineal Glands", u"Brain", u"Eyes", u"Reproductive System", u"Heart", u"Lymph Nodes"}},
    // Ruby
    {{u"Antidote to snake bites", u"Depressions", u"Blood Circulation", u"High Cholestrol", u"Impotency"},
     {u"Increases Stamina", u"Improves Emotions"},
     {u"Heart", u"Pituitary Glands"}},
    // Sapphire
    {{u"Fever", u"High fever", u"Nose Bleeding", u"Tuberculosis", u"Burns"},
     {u"Better Mental Health", u"Improves Intuition", u"Calmness", u"Mental Clarity"},
     {u"Pituitary Glands", u"Hearts", u"Stomach"}},
    // Diamond
    {{u"Removes Blockages"},
     {u"Enhances Brain Functioning", u"Improves Trust", u"Increases Confidence", u"Spirituality"},
     {u"Brain", u"Head", u"Pineal Glands"}},
    // Pearl
    {{u"Hyper Tension"},
     {u"Anxiety", u"Anger"},
     {u"Heart", u"Brain"}},
    // Coral
    {{u"Insanity", u"Wisdom"},
     {u"Gives Emotional Stability", u"Enliven Emotions", u"Imporve Emotional Balance"},
     {u"Brain", u"Heart", u"Muscles", u"Blood", u"Thyroid", u"Spine", u"Bone & Tissue"}},
    // Turquoise
    {{u"Eyesight problems", u"Headaches", u"Sinus", u"Migraine"},
     {u"Calms Nerves", u"Stabilizes Mood Swings", u"Improves Self Expression"},
     {u"Thymus", u"Shoulders"}},
    // Peridot
    {{u"Clarity in speech", u"Stammering problems"},
     {u"Enhance Confidence", u"Removes Guilt"},
     {u"Tongue", u"Brain"}},
    // Jasper
    {{u"Epilepsy", u"Digestive problems", u"Bleeding"},
     {u"Energiser", u"Improves Decision Making Skills"},
     {u"Ovaries", u"Kidneys", u"Sacrum", u"Prostrate Glands"}},
    // Topaz
    {{u"Stress", u"Digestive Disorders", u"Tuberculosis", u"Kidney stones", u"Bladder stones"},
     {u"Anxiety", u"Insomnia"},
     {u"Kidneys", u"Gall Bladder", u"Digestive System", u"Throat", u"Thyroid", u"Neck"}},
    // Garnet
    {{u"Paralysis", u"Improve Sex Drive"},
     {u"Depression", u"Remove Inhibitions"},
     {u"Root Chakra"}},
    // Azurite
    {{u"Growth", u"Concentration"},
     {u"Helps Meditation", u"Removes Fear"},
     {u"Thyroid Gland", u"Temple", u"Pineal Glands"}},
    // Cat's Eye
    {{u"Stamina", u"Strength", u"Improves memory", u"Eyesight problems"},
     {u"Intuition", u"Self Protection"},
     {u"Brain", u"Eyes", u"Pituitary Glands"}},
    // Goldstone
    {{u"Tension", u"Stress", u"Blood Circulation", u"Metabolic Rate"},
     {u"Stabilizes Emotions", u"Helps To Remain Calm"},
     {u"Solar Plexus", u"Gall Bladder", u"Liver", u"Digestive System", u"Pancreas"}},
    // Malachite
    {{u"Pain", u"Inflammation", u"Kidney stones", u"Lung Disorders", u"Immune System"},
     {u"Controls Anger", u"Increases Concentration", u"Removes Depression", u"Increases Intuition"},
     {u"Heart", u"Lungs", u"Shoulders", u"Breasts", u"Stomach", u"Liver"}},
    // Quartz
    {{u"Energy", u"Concentration"},
     {u"Promotes Self Harmony", u"Removes Negative Energy"},
     {u"Pituitary Glands", u"Brain", u"Head"}},
    // Selenite
    {{u"Energy Level", u"Concentration"},
     {u"Removes Negative Energy"},
     {u"Brain", u"Head"}},
    // Lapis Lazuli
    {{u"Peacefulness", u"Wisdom", u"Nervous Disorders", u"Inflammations"},
     {u"Removes Anxiety", u"Removes Insomnia", u"Increases Intuition"},
     {u"Eyes", u"Temples"}},
    // Celestite
    {{u"Improves Strength"},
     {u"Insomnia", u"Mental Clarity"},
     {u"Hypothalamus", u"Ears", u"Jaw", u"Neck"}},
    // Citrine
    {{u"Restful sleep", u"Physical energy", u"Blood Circulation", u"Kidney stones", u"Liver problems", u"Indigestion", u"Food Disorders", u"Allergies"},
     {u"Mental Clarity", u"Emotional Balance", u"Will Power", u"Better Memory", u"Reduces Anxiety", u"Improves Confidence", u"Removes Depression"},
     {u"Solar Plexus", u"Digestive System", u"Liver", u"Gall Bladder", u"Spleen", u"Kidneys", u"Urinary System"}},
    // Chrysocolla
    {{u"Mind And Heart Control", u"Reduces Mental Tension"},
     {u"Depressions", u"Stress", u"Grief"},
     {u"Thymus", u"Shoulders"}},
    // Aquamarine
    {{u"Immune System"},
     {u"Brings Joy", u"Improves Creativity", u"Increases Self Confidence"},
     {u"Lymph Nodes", u"Heart", u"Thymus"}},
}};
// The picture of each stone, in the order of kStoneNames (picture number = position + 1).
inline constexpr std::array<std::u16string_view, kStoneCount> kPictureFiles = {
    u"01_red_jasper.jpg",
    u"02_green_aventurine.jpg",
    u"03_sodalite.jpg",
    u"04_hematite.jpg",
    u"05_moonstone.jpg",
    u"06_tiger_eye.jpg",
    u"07_rose_quartz.jpg",
    u"08_carnelian.jpg",
    u"09_jade.jpg",
    u"10_amethyst.jpg",
    u"11_bloodstone.jpg",
    u"12_emerald.jpg",
    u"13_ruby.jpg",
    u"14_sapphire.jpg",
    u"15_diamond.jpg",
    u"16_pearl.jpg",
    u"17_coral.jpg",
    u"18_turquoise.jpg",
    u"19_peridot.jpg",
    u"20_jasper.jpg",
    u"21_topaz.jpg",
    u"22_garnet.jpg",
    u"23_azurite.jpg",
    u"24_cats_eye.jpg",
    u"25_goldstone.jpg",
    u"26_malachite.jpg",
    u"27_quartz.jpg",
    u"28_selenite.jpg",
    u"29_lapis_lazuli.jpg",
    u"30_celestite.jpg",
    u"31_citrine.jpg",
    u"32_chrysocolla.jpg",
    u"33_aquamarine.jpg",
};

// clang-format on

} // namespace quarvel::catalogue
