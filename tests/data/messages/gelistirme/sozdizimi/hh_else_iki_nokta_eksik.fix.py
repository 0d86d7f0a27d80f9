sayı = int(input("Bir sayı girin: "))
if sayı % 2 == 0:
    print(sayı, "çift sayıdır.")
else:
    print(sayı, "tek sayıdır.")
