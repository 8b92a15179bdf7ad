/*
 * Runs the content packer on small source trees written to a temporary folder, then loads what it
 * made through the engine's content system. A test writes sources, packs them, and checks how many
 * output files changed, what an address loads, or which message a faulty source throws. Source,
 * output and cache stay in place between the packs of one test, and this is how a cached recipe is
 * told from one that ran again. The opacity and lineup tests go round the bundles: they hand a
 * Recipe its sources in memory and run its generator directly.
 */
#include "Config/Settings.h"
#include "Core/Text.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Storage/Files.h"
#include "Engine/Ui/Label.h"
#include "Engine/Video/VideoClip.h"
#include "Support/Samples/Content.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"
#include "pack/Generator.h"
#include "pack/Packer.h"
#include "pack/Sound.h"

namespace Vorlan::Pack {
namespace {

using namespace Engine;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so one test's sources and cached results do not
// reach the next; within a test, a second Pack builds on the first.
class PackerTest : public Testing::EngineTest {
 protected:
  void Write(const std::string& path, std::string_view text) { Files::Write(folder_ / "source" / path, text); }

  // Answers how many output files came, went or changed, so a rebuilt bundle counts twice: the new
  // file and the old one removed. A first pack of the folders A and B gives 4, two bundles with
  // the catalogue and its hash, and a pack with nothing to do gives 0.
  int Pack() {
    return PackContent({folder_ / "source", folder_ / "output", folder_ / "cache", Testing::SampleSettings().BundlePassword});
  }

  // Mounts the output anew at each call, so a load after a second Pack reads the new bundles. The
  // address has no file extension. An address that was not published gives null, which the tests
  // check with EXPECT_FALSE. The limit of 60 frames keeps a load that never ends from hanging the
  // test.
  template <class T>
  std::shared_ptr<const T> Load(const std::string& address) {
    Testing::MountPackedContent(folder_ / "output");
    const auto load = ContentSystem::Current().Load<T>(address);
    // A sound is decoded aside and ends a frame or more after its bundle is read.
    for (int frames = 0; !load.IsDone() && frames < 60; ++frames) Step();
    return load.Result();
  }

  Testing::TempFolder folder_;
};

TEST_F(PackerTest, RedoesOnlyWhatHasChanged) {
  int runs = 0;
  // Constructing the generator is enough for the packer to find it by the ending .echo; it is
  // handed to nothing. The lambda counts its calls, so a result taken from the cache leaves `runs`
  // as it was.
  const Generator echo(".echo", [&](Recipe& recipe) {
    ++runs;
    // The recipe's own file never changes in this test. What must make it run again is this read
    // of a second file, which the packer has to remember as an input.
    return FileSet{{recipe.Address() + ".txt", recipe.Read("A/_Voice.txt")}};
  });
  Write("A/Call.echo", "");
  Write("A/_Voice.txt", "one");
  Write("B/Other.txt", "one");
  EXPECT_EQ(Pack(), 4);
  EXPECT_EQ(Pack(), 0);
  Write("B/Other.txt", "two");
  EXPECT_EQ(Pack(), 4) << "a bundle comes, one goes, and the catalogue and its hash change";
  // Three packs, one run: the edit of B/Other.txt touches nothing that the recipe read.
  EXPECT_EQ(runs, 1);
  Write("A/_Voice.txt", "two");
  Pack();
  // Still two bundles, the catalogue and its hash; bundles left over from the earlier packs would
  // raise the number.
  EXPECT_EQ(Files::List(folder_ / "output").size(), 4u);
  EXPECT_EQ(*Load<std::string>("A/Call"), "two");
  // A name that begins with an underscore can be read by recipes but gets no address of its own.
  EXPECT_FALSE(Load<std::string>("A/_Voice"));
}

TEST_F(PackerTest, PublishesTheWebFolderAsItIsBesideTheBundles) {
  Write("Web/Thumbnails/intro-1.svg", "<svg/>");
  Write("B/Other.txt", "one");
  // The web file itself, the bundle of B, the catalogue and its hash.
  EXPECT_EQ(Pack(), 4);
  EXPECT_EQ(Files::Read(folder_ / "output/Web/Thumbnails/intro-1.svg"), "<svg/>");
  EXPECT_FALSE(Load<std::string>("Web/Thumbnails/intro-1")) << "the game has no use for it";
  EXPECT_EQ(Pack(), 0);
  Write("Web/Thumbnails/intro-1.svg", "<svg></svg>");
  // Just the copied file changes. The catalogue does not, since a web file has no address in it.
  EXPECT_EQ(Pack(), 1);
}

TEST_F(PackerTest, OneSourceServesManyAddresses) {
  // The second part of a var() is its default: without a `side` the face is 16 wide. The path
  // reaches far beyond the picture, so any pixel inside shows the hair colour.
  Write("_Art/Face.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="var(--side, 16)" height="16">
                                 <path d="M0 0h99v99H0z" fill="var(--hair)" opacity="var(--shown, 1)"/></svg>)svg");
  Write("_Art/Cutin.movie.xml",
        R"(<movie src="_Art/Face.svg" hair="${hair}" seconds="1"><key at="0" shown="0"/><key at="0.5" shown="1"/></movie>)");
  Write("Parts/Card.xml", R"(<Template title=""><Label text="$title"/></Template>)");
  // Each output is made once for each variant, here six files from three sources. A variant's own
  // attribute wins over the one on the root, so 2 has red hair while 1 keeps the blue. The title
  // of 1 holds an escaped ampersand and a dollar sign with a digit, and both must reach the label
  // as plain text.
  Write("Heroes.variants.xml", R"(<variants hair="#00f">
      <output src="_Art/Face.svg" address="Icons/Unit_${id}" side="32"/>
      <output src="_Art/Cutin.movie.xml" address="Movie/${id}"/>
      <output src="Parts/Card.xml" address="Cards/Card_${id}"/>
      <variant id="1" title="A &amp; $5"/>
      <variant id="2" hair="#f00"/>
    </variants>)");
  Pack();
  const Bitmap icon = Load<Sprite>("Icons/Unit_2")->Rasterise(1).bitmap;
  // Column 30 exists only if side="32" reached the drawing, as the default width ends at column
  // 15; the red shows that the variant's hair did too.
  EXPECT_EQ(icon.At(30, 8).ToHtml(), "#FF0000");
  const Label& card = Load<Template>("Cards/Card_1")->Instantiate<Label>(Testing::AtRoot());
  EXPECT_EQ(card.Text(), "A & $5");
  EXPECT_EQ(card.Object().Name(), "Card_1(Clone)");
  VideoDecoder movie(Load<VideoClip>("Movie/1"));
  // The face has opacity 0 at the start and is full from half a second on, so its blue is missing
  // in the first picture and there in a late one.
  EXPECT_GT(movie.Decode(29).At(8, 8).b, 0.9f);
  EXPECT_LT(movie.Decode(0).At(8, 8).b, 0.1f);
}

TEST_F(PackerTest, PosesFiguresThatKeepTheirOwnColours) {
  // Both flags come from this one file and use the same ids, `paint` and `flag`. Once they are in
  // one picture, the ids must be kept apart, or both flags would take the colour of one gradient.
  Write("_Art/Flag.svg", R"svg(<svg><linearGradient id="paint"><stop stop-color="var(--cloth)"/></linearGradient>
                                 <path id="flag" d="M0-4h10v4H0z" fill="url(#paint)"/></svg>)svg");
  Write("Rigs/Bones.xml", R"(<rig><bone name="flag"/></rig>)");
  // Pole has no bones of its own; the track's target `flag` is found in the base rig.
  Write("Rigs/Pole.xml",
        R"(<rig base="Rigs/Bones"><animation name="up" duration="1"><track target="flag" rotation="90"/></animation></rig>)");
  Write("Flags.art.xml", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
      <include src="_Art/Flag.svg" cloth="#f00" rig="Rigs/Pole" pose="up_R" transform="translate(8 16)"/>
      <include src="_Art/Flag.svg" cloth="#00f" rig="Rigs/Pole" pose="up_L" transform="translate(24 16)"/>
      <include src="_Art/None.svg" if=""/></svg>)svg");
  Pack();
  const Bitmap picture = Load<Sprite>("Flags")->Rasterise(1).bitmap;
  // At rest the left flag covers x 8 to 18 and y 12 to 16. Turned by 90 degrees about its foot at
  // (8, 16), it covers x 4 to 8 and y 6 to 16, which holds (6, 8). The other is its mirror image
  // about x 24, from 24 to 28. The point (14, 14) lies in the flag at rest and outside both posed
  // ones.
  EXPECT_EQ(picture.At(6, 8).ToHtml(), "#FF0000");
  EXPECT_EQ(picture.At(26, 8).ToHtml(), "#0000FF");
  EXPECT_EQ(picture.At(14, 14).a, 0) << "the part at rest is not drawn";
}

// An opacity on a shape needs a layer of its own when drawn, while one multiplied into the paint
// does not. For example, a fill-opacity of .5 under an opacity of .5 can become a single .25. Each
// case is checked twice: whether the attribute went away, and whether the picture stayed the same
// in either event.
TEST_F(PackerTest, FoldsAnOpacityIntoThePaintWhereThatDrawsTheSame) {
  struct Case {
    const char* drawing;
    bool folds;
  };
  const Case cases[] = {
      {R"svg(<path d="M2 2h28v28H2z" fill="#f00" opacity=".5"/>)svg", true},
      {R"svg(<g fill-opacity=".5"><path d="M2 2h28v28H2z" fill="#f00" opacity=".5"/></g>)svg", true},
      {R"svg(<path d="M4 16H28M16 4V28" stroke="#00f" stroke-width="8" opacity=".5"/>)svg", true},
      {R"svg(<g opacity=".5"><circle cx="16" cy="16" r="12" fill="#0f0" opacity=".5"/></g>)svg", true},
      {R"svg(<defs><path id="box" d="M6 6h20v20H6z"/></defs>
          <g fill="none"><use href="#box" stroke="#0f0" stroke-width="8" opacity=".5"/></g>)svg",
       true},
      {R"svg(<pattern id="dots" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="6" height="6" fill="#f0f" opacity=".5"/></pattern>
          <rect width="32" height="32" fill="url(#dots)"/>)svg",
       true},
      // Where the fill and the stroke, or two shapes, overlap, one picture of their own shows them at one opacity.
      {R"svg(<path d="M4 4h24v24H4z" fill="#f00" stroke="#00f" stroke-width="6" opacity=".5"/>)svg", false},
      {R"svg(<g opacity=".5"><rect x="2" y="2" width="20" height="20" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/></g>)svg",
       false},
      // A use draws it again with a stroke.
      {R"svg(<path id="used" d="M6 6h20v20H6z" fill="#f00" opacity=".5"/><use href="#used" x="2" stroke="#00f" stroke-width="6"/>)svg",
       false},
      {R"svg(<style>path { stroke: #00f; stroke-width: 6 }</style><path d="M6 6h20v20H6z" fill="#f00" opacity=".5"/>)svg", false},
  };
  for (const auto& [drawing, folds] : cases) {
    const std::string source = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">{}</svg>)", drawing);
    const FileSet sources{{"Case.art.xml", source}};
    Recipe recipe("Case.art.xml", ".art.xml", sources);
    const std::string made = Generator::For(recipe.Path())->Run(recipe).at("Case.svg");
    // The leading space matters: it keeps fill-opacity and stroke-opacity, which a folded drawing
    // may well contain, from counting as an opacity left over.
    EXPECT_EQ(!Text::Contains(made, " opacity="), folds) << made;
    const Bitmap before = Sprite::FromSvg("before", source)->Rasterise(1).bitmap;
    const Bitmap after = Sprite::FromSvg("after", made)->Rasterise(1).bitmap;
    // Must stop the test on a difference, because the loop below uses one index for both pictures.
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    for (std::size_t index = 0; index < before.pixels.size(); ++index) {
      // Compares the four 8-bit channels of a pixel one by one. They are cast to int so that a
      // difference below zero does not wrap round, and may differ by 1 because folding rounds at
      // another step.
      for (const int shift : {0, 8, 16, 24}) {
        const int was = static_cast<int>(before.pixels[index] >> shift & 0xffu);
        const int is = static_cast<int>(after.pixels[index] >> shift & 0xffu);
        ASSERT_LE(std::abs(was - is), 1) << "pixel " << index << " of " << made;
      }
    }
  }
}

TEST_F(PackerTest, RefusesAMapThatCannotBePlayed) {
  // Each plan is added to a map that already has the points A and B, so the first fault is a
  // second A, and "A, A" is a route that ends where it starts.
  const std::pair<const char*, const char*> faults[] = {
      {R"(<point label="A" at="5 5"/>)", "a point \"A\" already"},
      {R"(<route id="1" points="A, Typo"/>)", "no point \"Typo\""},
      {R"(<route id="1" points="A, A"/>)", "has no length"},
      {R"(<route id="1" points="A"/><route id="1" points="B"/>)", "a route 1 already"},
      {R"(<route id="1" points="A, B" kind="PingPong" seam="1"/>)", "seam"},
      {R"(<route id="1" points="A, B" air="true"/><place on="A" kind="Melee"/>)", "ground route"},
      {R"(<point label="Up" at="0 -40"/><route id="1" points="Up, A" air="true"/>)", "under the top bar"},
      {R"(<place on="A" kind="Shooter"/>)", "<base>"},
  };
  for (const auto& [plan, message] : faults) {
    Write("Bad.map.xml", fmt::format(R"(<map><point label="A" at="0 60"/><point label="B" at="90 60"/>{}</map>)", plan));
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

TEST_F(PackerTest, AFaultNamesItsFileAndChangesNothing) {
  Write("A/Text.txt", "text");
  // The third fault clashes with the text file written above: A/Text.txt already has the address
  // A/Text.
  const std::pair<const char*, const char*> faults[] = {
      {R"(<output src="None.svg" address="X"/>)", "there is no file None.svg"},
      {R"(<output src="A/Text.txt" address="${typo}"/>)", "has no value"},
      {R"(<output src="A/Text.txt" address="A/Text"/>)", "exists already"},
  };
  for (const auto& [output, message] : faults) {
    // The single empty variant is needed for the output to be tried at all. The ${typo} passes
    // through format untouched, since braces count only in the format string and not in its
    // arguments.
    Write("Bad.variants.xml", fmt::format("<variants>{}<variant/></variants>", output));
    EXPECT_THAT([&] { Pack(); },
                testing::ThrowsMessage<Failure>(testing::AllOf(HasSubstr("Bad.variants.xml"), HasSubstr(message))));
    // The faulty recipe stands beside a good source, yet not even that one's bundle may be
    // written: a pack publishes all or nothing.
    EXPECT_TRUE(Files::List(folder_ / "output").empty());
  }
}

TEST_F(PackerTest, RecipesReadTheGameDataButPublishNone) {
  const Generator echo(".echo", [&](Recipe& recipe) {
    return FileSet{{recipe.Address() + ".txt", recipe.ReadFolder("_Data/").at("_Data/gacha.table")}};
  });
  Write("A/Lineup.echo", "");
  Files::Write(folder_ / "data/gacha.table", "one");
  // Pack() names no data folder, so this test passes one as the fifth value. Recipes see its files
  // under _Data/, which is why data/gacha.table is read as _Data/gacha.table.
  const auto pack = [&] {
    return PackContent(
        {folder_ / "source", folder_ / "output", folder_ / "cache", Testing::SampleSettings().BundlePassword, folder_ / "data"});
  };
  pack();
  EXPECT_EQ(*Load<std::string>("A/Lineup"), "one");
  EXPECT_FALSE(Load<std::string>("_Data/gacha"));
  Files::Write(folder_ / "data/gacha.table", "two");
  pack();
  EXPECT_EQ(*Load<std::string>("A/Lineup"), "two") << "an edit of the data makes the recipe run again";
}

/// Poses a lineup of these data by `places`, and answers the drawing.
std::string LineupDrawing(std::string_view places, std::string_view picture = "bg_two", bool hasData = true) {
  FileSet sources{
      {"Figures/Heroes.variants.xml",
       R"(<variants><output src="X" address="Y"/><variant id="11" rig="Blade"/><variant id="12" rig="Bow"/>
                    <variant id="13" rig="Staff"/></variants>)"},
      {"Lineup.lineup.xml", fmt::format(R"(<lineup picture="{}" drawing="_Art/Lineup.svg">{}</lineup>)", picture, places)}};
  if (hasData) {
    // Lineup 2, the one pictured by bg_two, is given prizes out of order on purpose: a hero twice,
    // an item between them, and the most common hero, Aki, ahead of a repeat of Ben. By rank they
    // come out as Cho, Ben, Aki, or 13, 12, 11.
    sources["_Data/gacha.table"] = R"(let Hero=1000 Hero3=1003 Hero5=1005 LevelItem=7 Aki=11 Ben=12 Cho=13
(GachaLineups)
GachaLineupId | FeatureImageName
1             | bg_one
2             | bg_two

(GachaPrizes)
GachaLineupId | Prize       | Weight
1             | 1 Hero5:Aki | 10
2             | 1 Hero3:Ben | 10
2             | 3 LevelItem | 10
2             | 1 Hero5:Cho | 10
2             | 1 Hero:Aki  | 10
2             | 1 Hero3:Ben | 10
)";
  }
  Recipe recipe("Lineup.lineup.xml", ".lineup.xml", sources);
  recipe.Read(recipe.Path());
  return Generator::For(recipe.Path())->Run(recipe).at("_Art/Lineup.svg");
}

TEST_F(PackerTest, ALineupsPicturePosesTheHeroesThatItsDataDraw) {
  // The places keep their order in the file, which decides what is painted over what: rank 3 comes
  // first and gets Aki. Rank 4 has no fourth hero to show and is left out.
  const std::string drawing = LineupDrawing(R"x(<hero rank="3" transform="translate(1 2)"/><hero rank="1" transform="scale(3)"/>
                                            <hero rank="2" transform="scale(2)"/><hero rank="4" transform="scale(4)"/>)x");
  // The rarest first, then those of one rarity in the order of the prizes, each once; items are no heroes.
  EXPECT_EQ(drawing, R"x(<svg>
  <include src="Figures/Heroes/11.art.xml" rig="Figures/Rigs/Blade" pose="portrait" transform="translate(1 2)"/>
  <include src="Figures/Heroes/13.art.xml" rig="Figures/Rigs/Staff" pose="portrait" transform="scale(3)"/>
  <include src="Figures/Heroes/12.art.xml" rig="Figures/Rigs/Bow" pose="portrait" transform="scale(2)"/>
</svg>
)x");
  EXPECT_THAT(LineupDrawing(R"x(<hero rank="1" transform=""/>)x", "bg_one"), HasSubstr("Heroes/11.art.xml"));

  const std::tuple<std::string_view, std::string_view, bool, const char*> faults[] = {
      {R"x(<hero rank="1" transform=""/>)x", "bg_three", true, "no lineup of the game data has the picture bg_three"},
      {R"x(<hero rank="0" transform=""/>)x", "bg_two", true, "a rank counts from 1"},
      {R"x(<hero rank="1" transform=""/>)x", "bg_two", false, "vorlan-pack takes their folder with --data"},
  };
  for (const auto& [places, picture, hasData, message] : faults) {
    EXPECT_THAT([&] { LineupDrawing(places, picture, hasData); },
                testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("Lineup.lineup.xml"), HasSubstr(message))));
  }
}

/// The decoder spreads a mono sound over both channels at half the power each.
constexpr float MonoOnTwoChannels = -3.01f;

TEST_F(PackerTest, PlaysSoundsFromRecipesAtOneLoudness) {
  // Hiss is noise at a twentieth of the volume, and Loud is a chord over a bass with an echo. They
  // would differ widely in level if the packer did not bring them to one target.
  Write("Sounds/Se.sounds.xml", R"(<sounds tempo="120">
    <instrument name="Bell" harmonics="1 0.4 0.2" attack="0.01" decay="0.4" sustain="0"/>
    <instrument name="Hiss" base="Bell" wave="noise" lowpass="2" volume="0.05"/>
    <sound name="Soft" instrument="Hiss" notes="A5:2"/>
    <sound name="Loud" echo="0.2 0.4"><voice instrument="Bell" notes="C5+E5+G5 C6:2"/><voice instrument="Bell" notes="C3:3"/></sound>
    <sound name="Bgm/Loop" loop="true" echo="0.3 0.5"><voice instrument="Bell" notes="C5 E5 G5 C6"/></sound>
    <sound name="None" silence="0.05"/>
  </sounds>)");
  Pack();
  for (const char* address : {"Sounds/Soft", "Sounds/Loud", "Sounds/Bgm/Loop"}) {
    const auto clip = Load<AudioClip>(address);
    ASSERT_TRUE(clip) << address;
    EXPECT_NEAR(DecibelsOf(*clip), SoundTargetDecibels + MonoOnTwoChannels, 1) << address;
  }
  EXPECT_FLOAT_EQ(Load<AudioClip>("Sounds/Bgm/Loop")->Length(), 2) << "four beats at 120, its echo wrapped round to the start";
  // Silence has no level that could be raised to the target, so this clip is checked apart and
  // must stay at zero.
  const auto none = Load<AudioClip>("Sounds/None");
  for (std::size_t frame = 0; frame < none->Frames(); ++frame) ASSERT_EQ(none->At(frame).left, 0) << frame;
}

TEST_F(PackerTest, RefusesASoundThatCannotBePlayed) {
  const std::pair<const char*, const char*> faults[] = {
      {R"(<sound name="A" instrument="Typo" notes="C4"/>)", "no instrument \"Typo\""},
      {R"(<sound name="A" instrument="Bell" notes="H4"/>)", "\"H4\" is no note"},
      {R"(<sound name="A" instrument="Bell" notes="C"/>)", "has no octave"},
      {R"(<instrument name="Odd" wave="wobble"/>)", "no wave \"wobble\""},
      {R"(<sound name="A" instrument="Bell" notes="C4"/><sound name="A" instrument="Bell" notes="D4"/>)", "made twice"},
  };
  // Bell is declared in each file, so the inserted text is the sole fault and the message cannot
  // be about a missing instrument.
  for (const auto& [sounds, message] : faults) {
    Write("Bad.sounds.xml", fmt::format(R"(<sounds><instrument name="Bell"/>{}</sounds>)", sounds));
    EXPECT_THAT([&] { Pack(); },
                testing::ThrowsMessage<Failure>(testing::AllOf(HasSubstr("Bad.sounds.xml"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace Vorlan::Pack
