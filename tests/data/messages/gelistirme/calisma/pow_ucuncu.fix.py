print(pow(2, 3, 5))
