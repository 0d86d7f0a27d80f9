def kare(n):
return n * n

for i in range(1, 4):
    print(i, "sayısının karesi", kare(i))
