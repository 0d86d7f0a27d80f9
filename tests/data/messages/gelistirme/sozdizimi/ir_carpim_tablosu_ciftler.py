n = int(input("Tablo boyutu: "))
ciftler = [x, y for x in range(1, n + 1) for y in range(1, n + 1)]
for x, y in ciftler:
    print(f"{x} x {y} = {x * y}")
