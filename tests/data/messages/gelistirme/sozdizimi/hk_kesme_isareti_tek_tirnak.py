# Öğrenci notu
notu = int(input("Ali'nin notu: "))
print('Ali'nin notu:', notu)
if notu >= 50:
    print("Geçti")
