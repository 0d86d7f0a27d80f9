sayilar = [15, 22, 9, 30, 7, 45]
for sayi in sayilar:
    if sayi % 15 == 0:
        print(sayi, "FizzBuzz")
    elif sayi % 3 == 0:
        print(sayi, "Fizz")
    elif sayi % 5 == 0:
        print(sayi, "Buzz")
    else:
        print(sayi)
