x = int(input("x: "))
y = int(input("y: "))
z = int(input("z: "))
print(f"En büyük sayı: {max(x y z)}")
