#pragma once
// Headings of ships and steered shots: radians, heading 0 faces +y and moving along heading H
// displaces by (-sin H, cos H).

// H brought into [0, 2 pi) by whole turns; 2 pi becomes 0.
double Wrap_Heading(double h);

// One turn step from Heading toward Goal the short way round: the goal itself when it lies within
// Step, otherwise Heading moved by Step toward it.
double Turn_Toward_Heading(double heading, double goal, double step);

// Goal - Heading taken the short way round (within -pi .. pi for headings within a turn of each other).
double Short_Heading_Difference(double heading, double goal);
