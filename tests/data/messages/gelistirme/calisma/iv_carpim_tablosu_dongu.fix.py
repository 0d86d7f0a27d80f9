sayi = int(input("Hangi sayının çarpım tablosu? "))
print(f"--- {sayi} çarpım tablosu ---")
for i in range(10):
    print(f"{sayi} x {i + 1} = {sayi * (i + 1)}")
