time.sleep(1)
print("bitti")
