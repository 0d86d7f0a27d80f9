def karne(ad,
          notlar):
          ort = sum(notlar) / len(notlar)
    print(ad, "ortalaması:", ort)
    return ort

o = karne(input("Ad: "),
          [int(input("Not: ")) for _ in range(2)])
print("Geçti" if o >= 50 else "Kaldı")
