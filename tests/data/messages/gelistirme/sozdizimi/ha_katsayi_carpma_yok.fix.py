print("y = 3x + 2 doğrusu için değerler")
for x in range(-2, 3):
    y = 3 * x + 2
    print(f"x = {x} için y = {y}")
