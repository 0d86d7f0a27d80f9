def topla(a, b, c):
    return a + b + c

sonuc = topla(10, 20)
              30)
print("Sonuç:", sonuc)
