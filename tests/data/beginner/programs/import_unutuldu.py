sayi = random.randint(1, 10)
print(sayi)
