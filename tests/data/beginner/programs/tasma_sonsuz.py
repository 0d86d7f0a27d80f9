sonsuz = float("inf")
print(int(sonsuz))
