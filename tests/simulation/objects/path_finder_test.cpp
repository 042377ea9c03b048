#include "simulation/objects/path_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "platform/sys/random.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

// The search written plainly, with linear open and closed lists: the finder must give the same.
struct Plain_Node {
    int32_t col, row;
    Plain_Node* parent;
    double f, g, h;
};

double Dist(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    return std::sqrt(double(c0 - c1) * (c0 - c1) + double(r0 - r1) * (r0 - r1));
}

bool Plain_Obstacle(const TOccupancy_Grid& grid, int32_t c, int32_t r, Object_ID own, Object_ID other) {
    if (other == 0) return grid.Code(c, r) != 0 && grid.Code(c, r) != own;
    return grid.Is_Cell_Blocked(c, r, other, own);
}

// Its path is also the cells it marks 1.
bool Plain_Find_Path(TOccupancy_Grid& grid, Object_ID own, Object_ID other, int32_t sc, int32_t sr, int32_t gc,
                     int32_t gr, std::vector<TPath_Cell>& path) {
    std::list<std::unique_ptr<Plain_Node>> open, closed;
    const auto find = [](auto& list, int32_t c, int32_t r) -> Plain_Node* {
        for (auto& n : list)
            if (n->col == c && n->row == r) return n.get();
        return nullptr;
    };
    const auto insert = [&](std::unique_ptr<Plain_Node> n) {
        auto it = open.begin();
        while (it != open.end() && !((*it)->f > n->f)) ++it;
        open.insert(it, std::move(n));
    };
    insert(std::make_unique<Plain_Node>(Plain_Node{sc, sr, nullptr, 1.0 + Dist(sc, sr, gc, gr), 1.0, Dist(sc, sr, gc, gr)}));
    bool found = false;
    for (int it = 1; !open.empty() && it < 100; ++it) {
        auto n = std::move(open.front());
        open.pop_front();
        Plain_Node* np = n.get();
        closed.push_back(std::move(n));
        if (np->col == gc && np->row == gr) {
            found = true;
            break;
        }
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                if (!dc && !dr) continue;
                int c = np->col + dc, r = np->row + dr;
                if (c < 0 || c > grid.Columns() || r < 0 || r > grid.Rows() || find(closed, c, r)) continue;
                double cost = Plain_Obstacle(grid, c, r, own, other) ? 10000.0 : 0.0;
                if (np->parent && (dc != np->col - np->parent->col || dr != np->row - np->parent->row)) cost += 3.0;
                double g = cost + np->g + 1.0, h = Dist(c, r, gc, gr);
                if (Plain_Node* o = find(open, c, r)) {
                    if (h + g < o->f) *o = Plain_Node{c, r, np, g + h, g, h};
                } else {
                    insert(std::make_unique<Plain_Node>(Plain_Node{c, r, np, g + h, g, h}));
                }
            }
    }
    Plain_Node* end = nullptr;
    if (found) {
        end = closed.back().get();
    } else {
        double best = 9999999.0;
        for (auto& n : closed)
            if (n->h < best) best = n->h, end = n.get();
    }
    for (Plain_Node* n = end; n && n->parent; n = n->parent) {
        path.push_back({n->col, n->row});
        if (n->parent->col == sc && n->parent->row == sr) return true;
    }
    return false;
}

// The line test written plainly: 201 samples a cell apart, four corners each, every corner looked
// at and marked 2 (into Marks, column-major like the grid).
bool Plain_Line_Clear(const TOccupancy_Grid& grid, Object_ID own, Object_ID other, int32_t c0, int32_t r0,
                      int32_t c1, int32_t r1, std::vector<uint16_t>& marks) {
    const double d = Dist(c0, r0, c1, r1);
    if (d <= 0) return true;
    const double sx = (c1 - double(c0)) / d, sy = (r1 - double(r0)) / d;
    double px = c0, py = r0;
    bool clear = true, reached = false;
    const double corner[4][2] = {{0, 0}, {0.999, 0}, {0, 0.999}, {0.999, 0.999}};
    for (int sample = 1;; ++sample) {
        for (const auto& k : corner) {
            if (reached) break;
            const int32_t c = std::clamp(int32_t(std::trunc(px + k[0])), 0, grid.Columns());
            const int32_t r = std::clamp(int32_t(std::trunc(py + k[1])), 0, grid.Rows());
            marks[size_t(c) * size_t(grid.Rows() + 1) + size_t(r)] = 2;
            if (Plain_Obstacle(grid, c, r, own, other))
                clear = false;
            else
                reached = c == c1 && r == r1;
        }
        px += sx;
        py += sy;
        if (sample >= 201 || !clear || reached) break;
    }
    return clear;
}

class Path_Finder_Test : public ::testing::Test {
protected:
    void SetUp() override { grid->Init(1000, 1000); }
    std::unique_ptr<TOccupancy_Grid> grid = std::make_unique<TOccupancy_Grid>();
    std::unique_ptr<TPath_Finder> finder = std::make_unique<TPath_Finder>();
};

TEST_F(Path_Finder_Test, AClearLineGivesTheGoalEvenFarAway) {
    grid->Enter(1, 100.0, 100.0, 2.0);  // the ship itself does not block
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 0, 100.0, 100.0, 900.0, 950.0, -1, -1, x, y);
    EXPECT_EQ(x, 900.0);
    EXPECT_EQ(y, 950.0);
    // The same cell: clear at once.
    finder->Get_Next_Waypoint(*grid, 1, 0, 100.0, 100.0, 101.0, 102.0, -1, -1, x, y);
    EXPECT_EQ(x, 101.0);
}

TEST_F(Path_Finder_Test, APlanetInTheWayGivesAWaypointAroundIt) {
    grid->Enter(1, 101.0, 102.0, 0.0);  // the ship: cell (20, 20)
    grid->Enter(9, 150.0, 102.0, 20.0);  // a planet: columns 25..35, rows 15..25
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 0, 101.0, 102.0, 220.0, 102.0, -1, -1, x, y);
    const TPath& path = finder->Last_Path();
    ASSERT_GE(path.Count, 2);
    // The waypoint is a path cell at least two cells from the ship, offset like the ship.
    const int32_t col = static_cast<int32_t>((x - 1.0) / 5), row = static_cast<int32_t>((y - 2.0) / 5);
    EXPECT_DOUBLE_EQ(x, col * 5 + 1.0);
    EXPECT_DOUBLE_EQ(y, row * 5 + 2.0);
    EXPECT_GE(std::max(std::abs(col - 20), std::abs(row - 20)), 2);
    bool on_path = false;
    for (int32_t k = 1; k <= path.Count; ++k) on_path |= path[k] == TPath_Cell{col, row};
    EXPECT_TRUE(on_path);
    EXPECT_EQ(grid->Path_Mark(col, row), 1);
    EXPECT_EQ(grid->Path_Mark(24, 20), 2);  // the line test went up to the planet
}

TEST_F(Path_Finder_Test, AGoalOutsideTheGridStillEnds) {
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 0, 500.0, 500.0, 5000.0, -3000.0, -1, -1, x, y);
    EXPECT_EQ(x, 5000.0);
    EXPECT_EQ(y, -3000.0);
    grid->Enter(9, 995.0, 500.0, 10.0);  // a wall at the edge the line runs into
    finder->Get_Next_Waypoint(*grid, 1, 0, 900.0, 500.0, 5000.0, 500.0, -1, -1, x, y);
    EXPECT_LE(x, 1005.0);
}

TEST_F(Path_Finder_Test, AWalkThatStaysNextToTheStartGivesTheFallback) {
    // The goal cell (12, 10) and its neighbours are covered; the closest free cell the search
    // reaches, (10, 10), lies next to the start cell (9, 10).
    grid->Enter(9, 62.0, 52.0, 0.0);
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 0, 47.0, 52.0, 62.0, 52.0, 33.0, 44.0, x, y);
    ASSERT_EQ(finder->Last_Path().Count, 1);
    EXPECT_EQ(finder->Last_Path()[1], (TPath_Cell{10, 10}));
    EXPECT_EQ(x, 33.0);
    EXPECT_EQ(y, 44.0);
}

TEST_F(Path_Finder_Test, TheCarrierDoesNotBlockItsReturningFighter) {
    grid->Enter(5, 150.0, 100.0, 20.0);  // the carrier between fighter and goal
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 5, 100.0, 100.0, 200.0, 100.0, -1, -1, x, y);
    EXPECT_EQ(x, 200.0);
    finder->Get_Next_Waypoint(*grid, 1, 0, 100.0, 100.0, 200.0, 100.0, -1, -1, x, y);
    EXPECT_NE(x, 200.0);
}

TEST_F(Path_Finder_Test, TurnsCostSoTheStraighterPathWins) {
    TPath path;
    ASSERT_TRUE(finder->Find_Path(*grid, 1, 10, 10, 0, path, 10, 16));
    ASSERT_EQ(path.Count, 6);
    for (int32_t k = 1; k <= 6; ++k) EXPECT_EQ(path[k], (TPath_Cell{16 - (k - 1), 10})) << k;
}

TEST_F(Path_Finder_Test, OrderAndResultsMatchThePlainSearch) {
    platform::Random_Source source(7);
    platform::Scoped_Random scoped(source);
    int reached = 0, fell_short = 0;
    for (int round = 0; round < 60; ++round) {
        grid->Clear();
        for (Object_ID id = 2; id < 40; ++id)
            grid->Enter(id, 100.0 + platform::Random(300), 100.0 + platform::Random(300), platform::Random(25));
        grid->Clear_Path_Grid();
        const int32_t sc = 20 + platform::Random(60), sr = 20 + platform::Random(60);
        const int32_t gc = 20 + platform::Random(60), gr = 20 + platform::Random(60);
        const Object_ID other = round % 4 == 3 ? Object_ID(2 + round % 38) : Object_ID(0);  // a carrier
        std::vector<TPath_Cell> expected;
        const bool expected_result = Plain_Find_Path(*grid, 1, other, sc, sr, gc, gr, expected);
        TPath path;
        const bool result = finder->Find_Path(*grid, 1, sc, sr, other, path, gr, gc);
        ASSERT_EQ(result, expected_result) << round;
        ASSERT_EQ(path.Count, static_cast<int32_t>(expected.size())) << round;
        for (int32_t k = 1; k <= path.Count; ++k) ASSERT_EQ(path[k], expected[static_cast<size_t>(k - 1)]) << round;
        // The cells marked 1 are the path's, and no others.
        int32_t marked = 0;
        for (int32_t c = 0; c <= grid->Columns(); ++c)
            for (int32_t r = 0; r <= grid->Rows(); ++r)
                if (grid->Path_Mark(c, r) != 0) {
                    ++marked;
                    ASSERT_EQ(grid->Path_Mark(c, r), 1);
                    ASSERT_NE(std::find(expected.begin(), expected.end(), TPath_Cell{c, r}), expected.end()) << round;
                }
        ASSERT_EQ(marked, static_cast<int32_t>(expected.size())) << round;
        if (path.Count > 0 && path[1] == (TPath_Cell{gc, gr}))
            ++reached;
        else
            ++fell_short;
    }
    EXPECT_GT(reached, 5);  // both kinds of search were compared
    EXPECT_GT(fell_short, 5);
}

TEST_F(Path_Finder_Test, TheLineTestAnswersAndMarksAsTheSampledOne) {
    // Lines from cells in the field and on the grid's edges, in every direction (each octant and
    // the axes), some to goals beyond the grid, over fields of obstacles with gaps; the carrier
    // case too (another object's cells do not count).
    platform::Random_Source source(11);
    platform::Scoped_Random scoped(source);
    grid->Init(500, 500);
    const size_t cells = size_t(grid->Columns() + 1) * size_t(grid->Rows() + 1);
    int blocked = 0, clear = 0;
    for (int round = 0; round < 24; ++round) {
        grid->Clear();
        for (Object_ID id = 2; id < 2 + 30 * (round % 3); ++id)
            grid->Enter(id, platform::Random(500), platform::Random(500), platform::Random(8));
        const int32_t starts[][2] = {{50, 50}, {0, 0}, {100, 17}, {63, 100}, {0, 75}, {60, 0}};
        for (const auto& start : starts) {
            for (int direction = 0; direction < 16; ++direction) {
                const double angle = direction * M_PI / 8 + (round % 2 ? 0.2 : 0.0);
                const double reach = round % 4 == 0 ? 400 : 10 + platform::Random(100);
                const int32_t gc = start[0] + int32_t(std::lround(reach * std::cos(angle)));
                const int32_t gr = start[1] + int32_t(std::lround(reach * std::sin(angle)));
                const Object_ID other = direction % 5 == 0 ? Object_ID(3) : Object_ID(0);
                std::vector<uint16_t> expected_marks(cells, 0);
                const bool expected = Plain_Line_Clear(*grid, 1, other, start[0], start[1], gc, gr, expected_marks);
                // Without marks (the game's usual case) and with them.
                grid->Set_Path_Marks_On(false);
                ASSERT_EQ(finder->Is_Line_Clear(*grid, 1, start[0], start[1], other, gr, gc), expected)
                    << round << ": " << start[0] << "," << start[1] << " to " << gc << "," << gr;
                grid->Set_Path_Marks_On(true);
                grid->Clear_Path_Grid();
                ASSERT_EQ(finder->Is_Line_Clear(*grid, 1, start[0], start[1], other, gr, gc), expected)
                    << round << ": " << start[0] << "," << start[1] << " to " << gc << "," << gr;
                int32_t first_wrong = -1;
                for (int32_t c = 0; c <= grid->Columns() && first_wrong < 0; ++c)
                    for (int32_t r = 0; r <= grid->Rows(); ++r)
                        if (grid->Path_Mark(c, r) != expected_marks[size_t(c) * size_t(grid->Rows() + 1) + size_t(r)]) {
                            first_wrong = c * 1000 + r;
                            break;
                        }
                ASSERT_EQ(first_wrong, -1) << "column * 1000 + row; " << round << ": " << start[0] << "," << start[1]
                                           << " to " << gc << "," << gr;
                ++(expected ? clear : blocked);
            }
        }
    }
    EXPECT_GT(blocked, 150);  // both answers were compared
    EXPECT_GT(clear, 150);
}

TEST_F(Path_Finder_Test, TheBlockSkipTakesTheColumnAndRowAfterABlock) {
    // A clear block's cells run to the column and row after it (both ends taken): a sample there
    // may reach a goal in that column or row, or an obstacle whose first column or row it is.
    // Obstacles are single objects filling the 3 x 3 cells around the centre cell named.
    grid->Set_Path_Marks_On(false);
    struct Case {
        int32_t sc, sr, gc, gr;
        int32_t obstacle_col, obstacle_row;
        bool clear;
    };
    const Case cases[] = {
        {0, 6, 16, 4, 18, 4, true},       // the goal in the column after block column 1; an obstacle past it
        {10, 0, 8, 16, 6, 16, true},      // the goal in the row after block row 1
        {0, 0, 18, 9, 17, 6, false},      // an obstacle from the column after block column 1 on
        {0, 0, 25, 16, 22, 17, false},    // an obstacle from the row after block row 1 on
    };
    for (const Case& c : cases) {
        grid->Clear();
        grid->Enter(9, c.obstacle_col * 5 + 2.5, c.obstacle_row * 5 + 2.5, 0.0);
        std::vector<uint16_t> marks(size_t(grid->Columns() + 1) * size_t(grid->Rows() + 1), 0);
        ASSERT_EQ(Plain_Line_Clear(*grid, 1, 0, c.sc, c.sr, c.gc, c.gr, marks), c.clear);
        EXPECT_EQ(finder->Is_Line_Clear(*grid, 1, c.sc, c.sr, 0, c.gr, c.gc), c.clear)
            << c.sc << "," << c.sr << " to " << c.gc << "," << c.gr;
    }
}

// Fields of obstacles the pinned searches below run over (the grid is 1000 x 1000, cells of 5).
enum class Field { Empty, Planet, Wall_With_Gap, Crowd, Pocket, Corner, Carrier };

void Build(TOccupancy_Grid& grid, Field field) {
    grid.Clear();
    switch (field) {
        case Field::Empty: break;
        case Field::Planet: grid.Enter(9, 150.0, 102.0, 20.0); break;
        case Field::Wall_With_Gap:  // a north-south wall at x 300 with a gap at y 500
            for (int y = 200; y <= 800; y += 10)
                if (y < 480 || y > 520) grid.Enter(Object_ID(100 + y / 10), 300.0, y, 6.0);
            break;
        case Field::Crowd:  // overlapping ships around the own ship 1 at (500, 500): cells with slots
            grid.Enter(1, 500.0, 500.0, 5.0);
            for (int i = 0; i < 40; ++i)
                grid.Enter(Object_ID(2 + i), 470.0 + (i * 37) % 60, 470.0 + (i * 53) % 60, 5.0 + i % 3);
            break;
        case Field::Pocket:  // a U open to the west around (700, 300): the goal east of it is hard to reach
            for (int y = 240; y <= 360; y += 8) grid.Enter(Object_ID(200 + y / 8), 760.0, y, 5.0);
            for (int x = 640; x <= 760; x += 8) {
                grid.Enter(Object_ID(300 + x / 8), x, 240.0, 5.0);
                grid.Enter(Object_ID(400 + x / 8), x, 360.0, 5.0);
            }
            break;
        case Field::Corner:  // objects against the grid's edges near (0, 0)
            grid.Enter(7, 0.0, 30.0, 12.0);
            grid.Enter(8, 30.0, 0.0, 12.0);
            grid.Enter(9, 996.0, 996.0, 12.0);
            break;
        case Field::Carrier:  // the carrier 5 between its fighter 1 and the goal, ship 6 beside it
            grid.Enter(5, 150.0, 100.0, 20.0);
            grid.Enter(6, 150.0, 140.0, 15.0);
            break;
    }
}

// A digest of a path's cells, in order.
uint64_t Path_Digest(const TPath& path) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (int32_t k = 1; k <= path.Count; ++k)
        for (int32_t v : {path[k].Col, path[k].Row}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
    return h;
}

TEST_F(Path_Finder_Test, PinnedWaypointsAndPathsForATableOfFieldsAndGoals) {
    // The waypoint a ship at Start steering to Goal is given, the path of the search behind it (its
    // length and a digest of its cells), and the same search asked of Find_Path directly: pinned
    // answers of the current finder, so a faster one must give the very same.
    struct Case {
        Field field;
        double sx, sy, gx, gy;
        Object_ID other;
        double x, y;  // the waypoint
        int32_t count;
        uint64_t digest;
        bool found;  // Find_Path's answer
    };
    const Case cases[] = {
        {Field::Empty, 100, 100, 900, 950, 0, 900, 950, 0, 0xCBF29CE484222325ull, true},
        {Field::Empty, 500, 500, 502, 503, 0, 502, 503, 0, 0xCBF29CE484222325ull, false},
        {Field::Planet, 101, 102, 220, 102, 0, 111, 92, 9, 0xEF5F59AA8694BF4Cull, true},
        {Field::Planet, 101, 102, 150, 102, 0, 111, 102, 4, 0xE2F5E44C577768C1ull, true},
        {Field::Planet, 101, 60, 200, 140, 0, 111, 70, 14, 0xE02F0700EB67A454ull, true},
        {Field::Planet, 220, 102, 101, 102, 0, 210, 102, 8, 0x656F3B5067F46A05ull, true},
        {Field::Wall_With_Gap, 250, 300, 350, 300, 0, 260, 300, 6, 0x490F66C5D9138FD6ull, true},
        {Field::Wall_With_Gap, 250, 500, 350, 500, 0, 350, 500, 0, 0xCBF29CE484222325ull, true},
        {Field::Wall_With_Gap, 295, 600, 400, 610, 0, 305, 610, 2, 0x6E44A912D0A4A225ull, true},
        {Field::Wall_With_Gap, 250, 470, 350, 530, 0, 350, 530, 0, 0xCBF29CE484222325ull, true},
        {Field::Crowd, 500, 500, 700, 500, 0, 510, 510, 13, 0xB5AB19D97EF5B8CFull, true},
        {Field::Crowd, 500, 500, 300, 300, 0, 490, 490, 5, 0xBEA0F5EDCF0FBA9Bull, true},
        {Field::Crowd, 500, 500, 505, 540, 0, 510, 510, 5, 0xD1F5C8C871025E25ull, true},
        {Field::Crowd, 520, 480, 100, 900, 0, 530, 490, 49, 0x92B53B2F2B796377ull, true},
        {Field::Pocket, 700, 300, 900, 300, 0, 710, 300, 9, 0x63067F7B34C906CCull, true},
        {Field::Pocket, 600, 300, 800, 300, 0, 610, 300, 29, 0x860177C1A30FE548ull, true},
        {Field::Pocket, 700, 300, 700, 100, 0, 700, 290, 9, 0x03FB143A121CD4B8ull, true},
        {Field::Pocket, 820, 300, 600, 300, 0, 810, 300, 9, 0x8F7A94CB8A1B4EF2ull, true},
        {Field::Corner, 2, 2, 500, 3, 0, 12, 12, 28, 0x89EB6AFBD69B0F47ull, true},
        {Field::Corner, 2, 2, 3, 500, 0, 12, 12, 28, 0x7CC9C861F2E56A53ull, true},
        {Field::Corner, 0, 0, 50, 50, 0, 10, 10, 10, 0xB24C9D52F8CD0917ull, true},
        {Field::Corner, 5, 5, -100, -100, 0, -100, -100, 0, 0xCBF29CE484222325ull, true},
        {Field::Corner, 998, 980, 1200, 1200, 0, -7, -9, 1, 0x0AD9F307B72C72B6ull, true},
        {Field::Corner, 990, 990, 996, 996, 0, -7, -9, 1, 0x0AB59107B70E62F3ull, true},
        {Field::Carrier, 100, 100, 200, 100, 5, 200, 100, 0, 0xCBF29CE484222325ull, true},
        {Field::Carrier, 100, 100, 200, 100, 0, 110, 90, 9, 0xEF5F59AA8694BF4Cull, true},
        {Field::Carrier, 100, 140, 200, 140, 5, 110, 130, 13, 0xC50961FFE6509F51ull, true},
        {Field::Carrier, 100, 100, 200, 100, 6, 110, 90, 8, 0x068D528BFA155801ull, true},
    };
    int searched = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Build(*grid, c.field);
        grid->Clear_Path_Grid();
        grid->Set_Path_Marks_On(i % 2 == 0);  // the answers do not depend on the marks
        double x = 0, y = 0;
        finder->Get_Next_Waypoint(*grid, 1, c.other, c.sx, c.sy, c.gx, c.gy, -7.0, -9.0, x, y);
        EXPECT_EQ(x, c.x) << i;
        EXPECT_EQ(y, c.y) << i;
        EXPECT_EQ(finder->Last_Path().Count, c.count) << i;
        EXPECT_EQ(Path_Digest(finder->Last_Path()), c.digest) << i;
        TPath path;
        const int32_t sc = int32_t(c.sx) / 5, sr = int32_t(c.sy) / 5;
        const bool found = finder->Find_Path(*grid, 1, sc, sr, c.other, path, int32_t(c.gy) / 5, int32_t(c.gx) / 5);
        EXPECT_EQ(found, c.found) << i;
        if (c.count > 0) {  // the waypoint came from a search: the same one
            ++searched;
            EXPECT_EQ(Path_Digest(path), c.digest) << i;
        }
    }
    EXPECT_GT(searched, 10);
}

TEST_F(Path_Finder_Test, AskedAgainItAnswersAsAFreshSearch) {
    // Ships ask for their waypoints again and again while the field around them changes a little,
    // now and then, where their searches look or elsewhere; a finder that remembers its searches
    // must answer each time as a new finder does.
    platform::Random_Source source(23);
    platform::Scoped_Random scoped(source);
    grid->Set_Path_Marks_On(false);
    struct Body {
        Object_ID id;
        double x, y, r;
    };
    std::vector<Body> bodies;
    for (Object_ID id = 10; id < 40; ++id)
        bodies.push_back({id, 200.0 + platform::Random(400), 200.0 + platform::Random(400), 3.0 + platform::Random(12)});
    struct Ship {
        Object_ID id, other;
        double x, y, gx, gy;
    };
    const auto fresh = std::make_unique<TPath_Finder>();
    const Ship ships[] = {{1, 0, 250, 250, 650, 600}, {2, 0, 600, 220, 210, 590}, {3, 12, 400, 400, 900, 420},
                          {1025, 0, 260, 240, 640, 610}, {4, 0, 300, 580, 300, 120}};  // 1025 shares 1's record
    int moved = 0;
    for (int round = 0; round < 40; ++round) {
        if (round % 3 == 1) {  // one body moves by a cell or two
            Body& b = bodies[static_cast<size_t>(platform::Random(static_cast<int32_t>(bodies.size())))];
            b.x += platform::Random(21) - 10;
            b.y += platform::Random(21) - 10;
            ++moved;
        }
        grid->Clear();
        for (const Body& b : bodies) grid->Enter(b.id, b.x, b.y, b.r);
        for (const Ship& ship : ships) {
            grid->Enter(ship.id, ship.x, ship.y, 4.0);
            double x = 0, y = 0, fresh_x = 0, fresh_y = 0;
            finder->Get_Next_Waypoint(*grid, ship.id, ship.other, ship.x, ship.y, ship.gx, ship.gy, -1, -1, x, y);
            grid->Set_Path_Marks_On(true);  // with the marks on, every search runs
            fresh->Get_Next_Waypoint(*grid, ship.id, ship.other, ship.x, ship.y, ship.gx, ship.gy, -1, -1, fresh_x, fresh_y);
            grid->Set_Path_Marks_On(false);
            ASSERT_EQ(x, fresh_x) << round << " ship " << ship.id;
            ASSERT_EQ(y, fresh_y) << round << " ship " << ship.id;
            ASSERT_EQ(finder->Last_Path().Count, fresh->Last_Path().Count) << round << " ship " << ship.id;
            ASSERT_EQ(Path_Digest(finder->Last_Path()), Path_Digest(fresh->Last_Path())) << round << " ship " << ship.id;
        }
    }
    EXPECT_GT(moved, 10);
}

TEST_F(Path_Finder_Test, ACellTheSearchLookedAtChangingGivesAFreshAnswer) {
    // The ship stays in its cell and keeps its goal beyond a planet while ship 50 steers into a
    // free cell of its path and out again: each time the remembered search no longer holds.
    grid->Set_Path_Marks_On(false);
    struct Step {
        bool blocker;
        double x, y;  // the waypoint
        int32_t count;
    };
    const Step steps[] = {{false, 111, 92, 9}, {true, 111, 112, 10}, {false, 111, 92, 9}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        grid->Clear();
        grid->Enter(1, 101.0, 102.0, 4.0);
        grid->Enter(9, 150.0, 102.0, 20.0);
        if (s.blocker) grid->Enter(50, 112.0, 90.0, 2.0);  // cells (21..23, 17..19): (22, 18) is on the path
        double x = 0, y = 0, fresh_x = 0, fresh_y = 0;
        finder->Get_Next_Waypoint(*grid, 1, 0, 101.0, 102.0, 220.0, 102.0, -1, -1, x, y);
        const auto fresh = std::make_unique<TPath_Finder>();
        fresh->Get_Next_Waypoint(*grid, 1, 0, 101.0, 102.0, 220.0, 102.0, -1, -1, fresh_x, fresh_y);
        EXPECT_EQ(x, s.x) << i;
        EXPECT_EQ(y, s.y) << i;
        EXPECT_EQ(finder->Last_Path().Count, s.count) << i;
        EXPECT_EQ(Path_Digest(finder->Last_Path()), Path_Digest(fresh->Last_Path())) << i;
    }
}

TEST_F(Path_Finder_Test, SearchNumbersWrapWithoutOldCellsShowingThrough) {
    grid->Enter(9, 150.0, 102.0, 20.0);
    TPath first;
    ASSERT_TRUE(finder->Find_Path(*grid, 1, 20, 20, 0, first, 20, 44));
    // Searches up to the wrap of their numbers (each ends at its first cell): the next search has
    // the first one's number again.
    for (int i = 0; i < 65534; ++i) {
        TPath none;
        finder->Find_Path(*grid, 1, 20 + i % 7, 20, 0, none, 20, 20 + i % 7);
    }
    TPath again;
    ASSERT_TRUE(finder->Find_Path(*grid, 1, 20, 20, 0, again, 20, 44));
    ASSERT_EQ(again.Count, first.Count);
    for (int32_t k = 1; k <= first.Count; ++k) EXPECT_EQ(again[k], first[k]) << k;
}

TEST_F(Path_Finder_Test, NoMarksWhileThePathDisplayIsOff) {
    grid->Enter(9, 150.0, 102.0, 20.0);  // a planet between ship and goal
    grid->Set_Path_Marks_On(false);
    double x = 0, y = 0;
    finder->Get_Next_Waypoint(*grid, 1, 0, 101.0, 102.0, 220.0, 102.0, -1, -1, x, y);
    const double off_x = x, off_y = y;
    for (int32_t c = 0; c <= grid->Columns(); ++c)
        for (int32_t r = 0; r <= grid->Rows(); ++r) ASSERT_EQ(grid->Path_Mark(c, r), 0);
    grid->Set_Path_Marks_On(true);
    finder->Get_Next_Waypoint(*grid, 1, 0, 101.0, 102.0, 220.0, 102.0, -1, -1, x, y);
    EXPECT_EQ(x, off_x);  // the same waypoint either way
    EXPECT_EQ(y, off_y);
    EXPECT_EQ(grid->Path_Mark(24, 20), 2);
}

}  // namespace
