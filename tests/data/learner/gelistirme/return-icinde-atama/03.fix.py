def fibonacci(n):
    if n < 2:
        return n
    return fibonacci(n - 1) + fibonacci(n - 2)


print("İlk 12 Fibonacci sayısı:")
dizi = []
for i in range(12):
    dizi.append(fibonacci(i))
print(dizi)
