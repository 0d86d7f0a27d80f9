n = int(input("Hangi sayının çarpım tablosu? "))
print("--- Çarpım Tablosu ---")
for i in range(1, 11):
    print(f"{n} x {i} = {n * i")
print("Tablo bitti.")
print("En büyük sonuç:", n * 10)
