sifre = input("Şifre belirleyin: ")
if len(sifre) >= 8:
    print("Şifre uzunluğu yeterli")
    print("Şifreniz", len(sifre), "karakter")
  else:
    print("Şifre en az 8 karakter olmalı")
print("İlk harf:", sifre[:1])
