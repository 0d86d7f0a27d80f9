bakiye = 1000
ay = 0
while bakiye < 1500:
    bakiye = bakiye * 1.1
    ay += 1
print(ay, "ay sonra bakiye:", round(bakiye, 2))
