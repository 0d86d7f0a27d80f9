print("a", sep="-", sep=",")
