notu = int(input("Ali'nin notu: "))
print('Ali'nin notu:', notu)
if notu >= 50:
    print("Ali dersi geçti.")
print("Tam puana", 100 - notu, "puan eksik.")
