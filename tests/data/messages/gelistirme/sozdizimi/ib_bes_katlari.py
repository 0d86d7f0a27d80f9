adet = 0
for i in range(1, 51):
    if i % 5 = 0:
        adet += 1
print("1 ile 50 arasında 5'in katı olan", adet, "sayı var")
