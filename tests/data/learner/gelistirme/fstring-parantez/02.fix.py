sayı = 7
print("Çarpım tablosu:", sayı)
print("-" * 20)

for i in range(1, 11):
    print(f"{i} x {sayı} = {i * sayı}")

print("-" * 20)
print("Tablo bitti.")
