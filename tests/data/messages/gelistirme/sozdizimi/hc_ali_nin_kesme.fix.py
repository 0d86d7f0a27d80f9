isim = "Ali"
yas = 12
print("Ali'nin yaşı:", yas)
print(isim, "okula gidiyor.")
