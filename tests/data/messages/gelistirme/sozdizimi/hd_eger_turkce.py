sayı = int(input("Sayı: "))
eğer sayı % 2 == 0:
    print("Çift")
else:
    print("Tek")
