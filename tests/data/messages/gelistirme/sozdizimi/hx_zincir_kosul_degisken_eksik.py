notu = int(input("Not (0-100): "))
if notu >= 0 and <= 100:
    print("Geçerli not:", notu)
else:
    print("Geçersiz not!")
