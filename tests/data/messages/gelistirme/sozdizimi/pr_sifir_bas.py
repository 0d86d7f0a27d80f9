ay = 08
print(ay)
