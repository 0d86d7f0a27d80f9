sayi = int(input("Hangi sayının çarpım tablosu? "))
print(f"--- {sayi} çarpım tablosu ---")
for i in sayi:
    print(f"{sayi} x {i + 1} = {sayi * (i + 1)}")
