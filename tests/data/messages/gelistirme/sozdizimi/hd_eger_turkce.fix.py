sayı = int(input("Sayı: "))
if sayı % 2 == 0:
    print("Çift")
else:
    print("Tek")
