def geri_sayim(n):
    print("Geri sayım başlıyor!")
    while n > 0:
        yield n
        n -= 1

for sayi in geri_sayim(5):
    print(sayi)
print("Ateş!")
