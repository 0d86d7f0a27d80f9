def faktoriyel(n=5):
    sonuc = 1
    for i in range(2, n + 1):
        sonuc *= i
  return sonuc

while True:
    try:
        n = int(input("Faktöriyeli alınacak sayı: "))
        if n >= 0:
            break
        print("Negatif olamaz.")
    except ValueError:
        print("Tam sayı girin.")
print(f"{n}! = {faktoriyel(n)}")
print(f"Varsayılan: 5! = {faktoriyel()}")
