boy = float(input("Boyunuz (m): "))
if boy > 1.80:
    print("Uzun boylusunuz")
elif boy > 1.60:
    print("Orta boylusunuz")
else:
    print("Kısa boylusunuz")
