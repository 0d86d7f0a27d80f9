sayı = int(input("Bir sayı girin: "))
if sayı % 2 == 0:
    print(f"{sayı} çift sayıdır.")
else:
    print(f"{sayı} tek sayıdır.")
