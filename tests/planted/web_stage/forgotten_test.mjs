// run by no stage
