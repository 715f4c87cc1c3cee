// run by the planted stage
